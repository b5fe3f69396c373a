# The program's version data. The version numbers come from the project version and
# the file date from VELL_RELEASE_DATE (both in the top CMakeLists.txt), so every build
# of a release carries the same block.
set(VELL_VERSION_COMPANY "Korvan")
set(VELL_VERSION_DESCRIPTION "Vell Text Editor")
set(VELL_VERSION_INTERNAL_NAME "vell")
set(VELL_VERSION_ORIGINAL_FILENAME "vell")
set(VELL_VERSION_PRODUCT "Vell Text Editor")
set(VELL_VERSION_COPYRIGHT "Copyright (C) 2026 Korvan")
set(VELL_VERSION_EMAIL "vell@korvan.example")
set(VELL_VERSION_COMMENTS "A tabbed plain-text editor for the Linux desktop.")
string(REPLACE "-" ";" release_date "${VELL_RELEASE_DATE}")
list(GET release_date 0 VELL_VERSION_DATE_YEAR)
list(GET release_date 1 VELL_VERSION_DATE_MONTH)
list(GET release_date 2 VELL_VERSION_DATE_DAY)
math(EXPR VELL_VERSION_DATE_MONTH "${VELL_VERSION_DATE_MONTH}")  # no leading zero
math(EXPR VELL_VERSION_DATE_DAY "${VELL_VERSION_DATE_DAY}")
