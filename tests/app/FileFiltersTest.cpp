/*
 * Checks that the built-in filter list starts with All Files and ends with group files, and that a
 * "name|*.a;*.b" string becomes "name (*.a *.b)" with ";;" between filters.
 */
#include <gtest/gtest.h>

#include "app/FileFilters.h"

namespace vell {
namespace {

TEST(FileFilters, BuiltInListBecomesDialogFilters) {
    const std::string filters = DialogFilters("");
    EXPECT_EQ(filters.substr(0, filters.find(";;")), "All Files (*)");
    EXPECT_NE(filters.find(";;HTML Files (*.htm *.html);;"), std::string::npos);
    EXPECT_NE(filters.find(";;C/C++ Files (*.c *.cpp *.h);;"), std::string::npos);
    EXPECT_EQ(filters.substr(filters.rfind(";;") + 2), "Vell Group Files (*.gru)");
    EXPECT_EQ(DialogFilters("Logs|*.log;*.out"), "Logs (*.log *.out)");
}

}  // namespace
}  // namespace vell
