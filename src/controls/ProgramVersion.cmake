# The program's version data. The version numbers come from the project version; the
# file date is the release date, fixed here so that every build of a release carries
# the same block.
set(VELL_VERSION_COMPANY "Korvan")
set(VELL_VERSION_DESCRIPTION "Vell Text Editor")
set(VELL_VERSION_INTERNAL_NAME "vell")
set(VELL_VERSION_ORIGINAL_FILENAME "vell")
set(VELL_VERSION_PRODUCT "Vell Text Editor")
set(VELL_VERSION_COPYRIGHT "Copyright (C) 2026 Korvan")
set(VELL_VERSION_EMAIL "vell@korvan.example")
set(VELL_VERSION_COMMENTS "A tabbed plain-text editor for the Linux desktop.")
set(VELL_VERSION_DATE_YEAR 2026)
set(VELL_VERSION_DATE_MONTH 12)
set(VELL_VERSION_DATE_DAY 13)
