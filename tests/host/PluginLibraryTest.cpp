// Loading the plug-in library: a CreatePlugin that is data, not code, is
// refused before it is ever called. (The real library's CreatePlugin is
// taken by every test that imports.)
#include "host/recording/PluginLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

TEST(PluginLibrary, RefusesACreatePluginThatIsData)
{
    try {
        CPluginLibrary library(DATA_CREATE_PLUGIN_PATH);
        ADD_FAILURE() << "a CreatePlugin in data was taken for a function";
    } catch (const CSetupError& error) {
        EXPECT_THAT(error.what(), HasSubstr("exports CreatePlugin as data, not as a function"));
    }
}

} // namespace
