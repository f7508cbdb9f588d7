// Reading a stand-in's settings file: what a missing, damaged or stray-keyed file gives, and
// which durations fall back to their defaults.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/TempFolder.h"
#include "platform/sdk/SettingsField.h"
#include "platform/sdk/SettingsFile.h"
#include "support/LogCapture.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Each case has its own folder and log capture, so neither a file nor a message from one case can
// reach the next.
TEST(SettingsFile, OnlyAJsonObjectIsReadAndStrayKeysAreNamed) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // nothing: no file at all
        bool readsAnObject;
        const char* logged;  // a line the log must hold, or nothing
    };
    const Case cases[] = {
        {"no file", std::nullopt, false, nullptr},
        {"a list", "[1, 2]", false, "is not a JSON object; the defaults stay"},
        {"broken JSON", "{\"load\": ", false, "is not a JSON object; the defaults stay"},
        {"a stray key", R"({"load": 1, "bogus": 2})", true, "demo.json: unknown key 'bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineTest::TempFolder folder;
        const auto path = folder.path / "demo.json";
        if (c.text) {
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the reader opens the file.
            std::ofstream(path) << *c.text;
        }
        TestSupport::LogCapture log;
        const auto json = Sdk::ReadSettingsObject(path, "demo.json", {"load", "show"});
        // A stray key is only reported; the object is still returned. A list or broken text gives
        // nothing at all.
        EXPECT_EQ(json.has_value(), c.readsAnObject);
        if (c.logged) {
            EXPECT_THAT(log.Messages(), Contains(HasSubstr(c.logged)));
        } else {
            // A missing file is an ordinary situation and must not leave a line in the log.
            EXPECT_TRUE(log.Messages().empty());
        }
        // A key from the accepted list must not be named as unknown, even when a stray one stands
        // beside it.
        EXPECT_THAT(log.Messages(), Not(Contains(HasSubstr("'load'"))));
    }
}

TEST(SettingsFile, DurationsOutsideAnHourOrNotANumberFallBack) {
    const struct {
        double value;
        double kept;
    } cases[] = {{0.0, 0.0}, {3600.0, 3600.0}, {-0.5, 2.0}, {3600.5, 2.0}, {std::nan(""), 2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TestSupport::LogCapture log;
        double field = c.value;
        Sdk::KeepSettingSane(field, 2.0, "demo.json", "load");
        EXPECT_EQ(field, c.kept);
        // A line is logged exactly when the value was replaced. This holds for the last row too,
        // because NaN compares unequal to everything and so the right side is false.
        EXPECT_EQ(log.Messages().empty(), c.kept == c.value);
    }
}

}  // namespace
