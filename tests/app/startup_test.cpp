/*
 * Runs program start-up and shut-down against a throwaway folder and checks what ends up in the
 * configuration, options, language state and files on disk. Each test puts files, a locale or a
 * port list in place, calls RunStartup with recording hooks, and then compares memory with what
 * was written. The configuration, options, language state and radio text rule are reached through
 * global accessors, so values outlive a single RunStartup call and tests often run it several
 * times on purpose. Shut-down tests need a start-up first, because that creates the files
 * shut-down writes to.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../platform/env_scope.h"
#include "app/app_config.h"
#include "model/app_options.h"
#include "model/conv/number_text.h"
#include "model/conv/radio_text.h"
#include "model/identity/model_identity.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
#include "platform/lang_text.h"
#include "platform/system_locale.h"
#include "scripted_notifier.h"
#include "temp_dir.h"

namespace vesparin {
namespace {

// A program folder of its own: the shipped files copied in, VESPARIN_HOME pointing at it,
// and hooks that record what start-up asked of the other subsystems.
class StartupFixture : public ::testing::Test {
protected:
    // The radio text rule is saved here, before a test can run start-up, because start-up replaces
    // it. The fixed en_US locale keeps the results independent of the machine the tests run on.
    void SetUp() override {
        const std::filesystem::path shipped(VESPARIN_RESOURCE_DIR);
        std::filesystem::create_directories(dir / "language");
        std::filesystem::copy_file(shipped / "CountryData.ini", dir / "CountryData.ini");
        std::filesystem::copy_file(shipped / "language" / "english.ini", dir / "language" / "english.ini");
        platform::SetCurrentSystemLocale(platform::SystemLocaleFromName("en_US.UTF-8"));
        savedRule = CurrentRadioTextRule();

        hooks.ListComPorts = [this] { return ports; };
        // The count tells a start-up that made a new data set once from one that had to start
        // over, and the name shows that the new set was the last thing chosen.
        hooks.InitNewData = [this] {
            ++newDataCount;
            currentFile = "new.rdt";
        };
        hooks.GetCurrentFileName = [this] { return currentFile; };
        hooks.SetCurrentFileName = [this](const std::string& name) { currentFile = name; };
        // Copies the file name as it stands at the moment of the call, so a test also proves that
        // start-up set the name before it asked for the load.
        hooks.OpenDataFile = [this](bool quiet) {
            openedQuietly = quiet;
            openedFile = currentFile;
            return loadSucceeds;
        };
    }
    // Puts back the state that start-up changes outside this object. AppConfig and AppOptions are
    // not reset, so a test must set or write whatever value it depends on.
    void TearDown() override {
        SetRadioTextRule(savedRule);
        platform::SetCurrentSystemLocale(platform::SystemLocaleFromEnvironment());
        LangState() = LangStateData{};
        UseLanguageFile("english.ini");
    }

    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the file.
    void writeFile(const std::filesystem::path& name, std::string_view bytes) {
        ASSERT_TRUE(platform::WriteFileAtomically(dir / name, bytes));
    }
    // The marker keeps a file that cannot be read apart from an empty one, which gives "".
    std::string readFile(const std::filesystem::path& name) {
        return platform::ReadWholeFile(dir / name).value_or("<missing>");
    }
    // Reads the key back from disk, so a value that was changed in memory but not written is
    // noticed.
    std::string setupKey(const char* key) {
        return platform::GetPrivateProfileString("language", key, "<missing>", 512, dir / "mysetup.ini");
    }

    test::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    test::EnvScope env{"VESPARIN_HOME", dir.path().c_str()};
    test::ScriptedNotifier notifier;
    RadioTextRule savedRule;
    StartupHooks hooks;
    // The order matters: the first entry is the one start-up takes when no port is chosen.
    std::vector<platform::ComPortInfo> ports{{"/dev/ttyUSB0", "USB serial adapter"}, {"/dev/ttyACM0", "USB modem"}};
    std::string currentFile;
    std::string openedFile;
    bool openedQuietly = false;
    bool loadSucceeds = true;
    int newDataCount = 0;
};

TEST_F(StartupFixture, FirstStartInAnEmptyFolderWritesDefaults) {
    // Values that differ from the defaults, so the checks below fail if start-up merely leaves the
    // options alone.
    AppOptions().SameName = 5;
    AppOptions().CommObjSel = {1, 0};
    RunStartup(hooks);

    EXPECT_EQ(AppConfig().comPort, "/dev/ttyUSB0");
    EXPECT_EQ(AppConfig().Handshaking, 0);
    EXPECT_EQ(AppConfig().StopBit, 1);
    EXPECT_EQ(AppOptions().SameName, 0);
    EXPECT_EQ(AppConfig().CommHandle, 0);
    for (auto [key, value] : {std::pair{"comPort", "/dev/ttyUSB0"}, {"Handshaking", "0"}, {"StopBit", "1"},
                              {"SameName", "0"}, {"CommHandle", "0"}}) {
        EXPECT_EQ(setupKey(key), value) << key;
    }
    EXPECT_EQ(AppOptions().CommObjSel, (std::array<int16_t, 2>{0, 1}));
    EXPECT_EQ(AppOptions().ExtFlags[5], 1);
    EXPECT_EQ(AppOptions().ExtFlags[8], 1);
    EXPECT_EQ(AppOptions().ExtFlags[0], 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Init.EXT"));  // created only when an option dialog saves
    EXPECT_EQ(AppConfig().ViewMenuFlags, ViewMenuFlagsData{});
    EXPECT_EQ(readFile("Setting.ini"), "");  // created empty
    EXPECT_EQ(newDataCount, 1);
    EXPECT_TRUE(openedFile.empty());
    EXPECT_EQ(ModelIdentity().ModelText, "VESPARIN");
    EXPECT_EQ(ModelIdentity().RxLow[kBandUhf], 400.0);
    EXPECT_EQ(ModelIdentity().RxLow[kBandMhf], kNoBandLimit);
    EXPECT_EQ(LangState().EditionWord, "Soft_English");
    EXPECT_EQ(AppConfig().OsMajorVer, 10);
    EXPECT_TRUE(notifier.messages().empty());

    // Both hooks are empty here; shut-down must cope with that and still write the record of four
    // zero flags, two bytes each.
    RunShutdown({});
    EXPECT_EQ(readFile("Setting.ini"), std::string(8, '\0'));
}

// Shut-down closes the port before anything else: the windows go with the port already
// closed (CommHandle 0 in the file), and Setting.ini is written last.
TEST_F(StartupFixture, ShutdownClosesThePortFirst) {
    RunStartup(hooks);
    AppConfig().CommHandle = 77;
    AppConfig().ViewMenuFlags = ViewMenuFlagsData{1, 0, 1, 7};
    std::vector<std::string> steps;
    ShutdownHooks shut;
    // The steps record the state seen during each call. The port is closed while the handle is
    // still 77 in memory, so the handle is cleared only after this hook returns.
    shut.ClosePort = [&] { steps.push_back("port closed, handle " + std::to_string(AppConfig().CommHandle)); };
    shut.UnloadWindows = [&] {
        steps.push_back("windows unloaded, handle key " + setupKey("CommHandle") + ", settings " +
                        std::to_string(readFile("Setting.ini").size()) + " bytes");
    };
    RunShutdown(shut);
    EXPECT_EQ(steps, (std::vector<std::string>{"port closed, handle 77",
                                               "windows unloaded, handle key 0, settings 0 bytes"}));
    EXPECT_EQ(readFile("Setting.ini").size(), 8u);
    EXPECT_EQ(AppConfig().CommHandle, 0);
}

// The handle 1234 belongs to an earlier run and means nothing in this one, so it is cleared both
// in memory and in the file.
TEST_F(StartupFixture, StaleHandleIsClearedAndOtherKeysSurvive) {
    writeFile("mysetup.ini",
              "[language]\r\nIsFirstRun=-1\r\ncomPort=/dev/ttyACM0\r\nHandshaking=2\r\nStopBit=2\r\nSameName=1\r\n"
              "CommHandle=1234\r\nSoft_Font=Sans\r\nRecKind=3\r\n");
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().CommHandle, 0);
    EXPECT_EQ(setupKey("CommHandle"), "0");
    EXPECT_EQ(AppConfig().comPort, "/dev/ttyACM0");  // present: kept
    EXPECT_EQ(AppConfig().Handshaking, 2);
    EXPECT_EQ(AppConfig().StopBit, 2);
    EXPECT_EQ(AppOptions().SameName, 1);
    EXPECT_EQ(AppConfig().Soft_Font, "Sans");
    EXPECT_EQ(setupKey("RecKind"), "3");
    // Looks at the raw bytes, so the CRLF line ends around an untouched key have to survive the
    // rewriting as well.
    EXPECT_NE(readFile("mysetup.ini").find("\r\nRecKind=3\r\n"), std::string::npos);
}

// A port the user chose stays though the system does not list it now (unplugged, or not
// this user's to open); only a run with no port chosen takes the first listed, or none.
TEST_F(StartupFixture, AChosenPortIsKeptAndOnlyNoneTakesTheFirstListed) {
    // None of these names is in the ports list. Each pass replaces the whole file, so no key
    // written by the pass before remains.
    for (const char* saved : {"/dev/ttyUSB3", "/dev/serial/by-id/usb-Gone_Cable-if00-port0", "COM3"}) {
        SCOPED_TRACE(saved);
        writeFile("mysetup.ini", std::string("[language]\ncomPort=") + saved + "\n");
        RunStartup(hooks);
        EXPECT_EQ(AppConfig().comPort, saved);
        EXPECT_EQ(setupKey("comPort"), saved);
    }

    writeFile("mysetup.ini", "[language]\ncomPort=\n");
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().comPort, "/dev/ttyUSB0");
    EXPECT_EQ(setupKey("comPort"), "/dev/ttyUSB0");

    writeFile("mysetup.ini", "[language]\ncomPort=\n");
    // The ListComPorts hook reads this member when it is called, so emptying it is enough and the
    // hook need not be set again.
    ports.clear();
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().comPort, "");
    EXPECT_EQ(setupKey("comPort"), "");
}

TEST_F(StartupFixture, GarbageConfigurationGivesDefaultsWithoutMessages) {
    static const char kGarbage[] = "\x00\xFF[language\n=\nStopBit=abc\nSameName=99999\nCommHandle=1e99\n\xFE";
    // The text starts with a zero byte, so its length has to be given; the 1 taken off is the
    // closing terminator.
    writeFile("mysetup.ini", std::string(kGarbage, sizeof kGarbage - 1));
    writeFile("CountryData.ini", std::string("\xFF\xFE\x00\x01", 4));
    std::filesystem::remove(dir / "language" / "english.ini");
    writeFile("Init.EXT", "\x01\x01");
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().StopBit, 1);
    EXPECT_EQ(AppOptions().SameName, 0);
    EXPECT_EQ(AppConfig().CommHandle, 0);
    EXPECT_EQ(AppOptions().ExtFlags[0], 1);  // bytes the short file holds
    EXPECT_EQ(AppOptions().ExtFlags[2], 0);  // bytes it lacks
    EXPECT_FALSE(LangState().IsChineseEdition);
    EXPECT_EQ(GetLangText(90000), "");
    EXPECT_TRUE(notifier.messages().empty());
}

TEST_F(StartupFixture, SettingRecordSurvivesARun) {
    // Four 16-bit numbers, low byte first: 01 00, 00 00, 01 00, 07 00 read as 1, 0, 1, 7. The
    // length is explicit because of the zero bytes inside.
    const std::string record("\x01\x00\x00\x00\x01\x00\x07\x00", 8);
    writeFile("Setting.ini", record);
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().ViewMenuFlags, (ViewMenuFlagsData{1, 0, 1, 7}));
    RunShutdown({});
    EXPECT_EQ(readFile("Setting.ini"), record);
}

TEST_F(StartupFixture, SettingFileShortOrUnreadable) {
    // One byte is only the low half of the first flag; the missing seven count as zero, which
    // gives 2, 0, 0, 0.
    writeFile("Setting.ini", "\x02");
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().ViewMenuFlags, (ViewMenuFlagsData{2, 0, 0, 0}));
    std::filesystem::remove(dir / "Setting.ini");
    // A folder under the file's name cannot be read as a file. The flags then all become 1, unlike
    // the zeros that stand in for a short file's missing bytes.
    std::filesystem::create_directory(dir / "Setting.ini");
    RunStartup(hooks);
    EXPECT_EQ(AppConfig().ViewMenuFlags, (ViewMenuFlagsData{1, 1, 1, 1}));
}

TEST_F(StartupFixture, LastFile) {
    struct Case {
        const char* name;
        bool exists;
        bool loads;
        const char* expectedFile;  // "" = the last file itself
        bool opened;
    };
    for (const Case& c : {Case{"deleted", false, true, "new.rdt", false}, Case{"fails", true, false, "new.rdt", true},
                          Case{"loads", true, true, "", true}}) {
        SCOPED_TRACE(c.name);
        const auto last = (dir / "last.rdt").string();
        std::filesystem::remove(last);
        if (c.exists) writeFile("last.rdt", "data");
        ASSERT_TRUE(platform::WritePrivateProfileString("language", "LastFile", last, dir / "mysetup.ini"));
        // The recorders keep their values between passes, so they are cleared before each
        // start-up.
        openedFile.clear();
        openedQuietly = false;
        newDataCount = 0;
        loadSucceeds = c.loads;
        RunStartup(hooks);
        EXPECT_EQ(currentFile, *c.expectedFile ? std::string(c.expectedFile) : last);
        EXPECT_EQ(openedFile, c.opened ? last : "");
        EXPECT_EQ(openedQuietly, c.opened);
        // The default set is made before the last file is tried, so the count is 1 when the file
        // is gone or loads, and 2 when the load fails.
        EXPECT_EQ(newDataCount, c.loads || !c.exists ? 1 : 2);  // a failed load starts over from the default set
        // The remembered name stays even when the file is gone or did not load.
        EXPECT_EQ(AppConfig().LastFile, last);
    }
}

TEST_F(StartupFixture, ShutdownClosesThePortAndClearsTheHandle) {
    RunStartup(hooks);
    AppConfig().CommHandle = 77;
    bool closed = false;
    RunShutdown({[&] { closed = true; }, {}});
    EXPECT_TRUE(closed);
    EXPECT_EQ(AppConfig().CommHandle, 0);
    EXPECT_EQ(setupKey("CommHandle"), "0");
}

TEST_F(StartupFixture, CommaLocaleChangesNothing) {
    test::EnvScope locale;
    locale.set("LC_ALL", "de_DE.UTF-8").set("LC_NUMERIC", "de_DE.UTF-8");
    platform::SetCurrentSystemLocale(platform::SystemLocaleFromEnvironment());
    RunStartup(hooks);
    // The Windows language id of German (Germany), 0x0407, as hex text without the leading zero.
    EXPECT_EQ(AppConfig().SystemLCIDText, "407");
    EXPECT_EQ(LangState().LanguageIndex, 1);  // the English edition overrides
    EXPECT_EQ(ModelIdentity().RxHigh[kBandVhf], 174.0);
    EXPECT_EQ(FormatFixed(136.5, 5), "136.50000");
    EXPECT_EQ(ParseNumber("136.5"), 136.5);
    // A decimal comma makes the text no number at all; it is not cut short to 136.
    EXPECT_FALSE(ParseNumber("136,5").has_value());
    EXPECT_EQ(CurrentRadioTextRule().codePage, 1252);  // German system: its own code page
}

struct LanguageStartCase {
    const char* locale;
    const char* edition;  // nullptr: no CountryData.ini
    int index;
    const char* file;
    int radioCodePage;
    bool latin1;
};

class StartupLanguage : public StartupFixture, public ::testing::WithParamInterface<LanguageStartCase> {};

TEST_P(StartupLanguage, LocaleAndEditionChooseLanguageAndRadioText) {
    const auto& c = GetParam();
    if (c.edition) writeFile("CountryData.ini", std::string(c.edition) + "\n");
    else std::filesystem::remove(dir / "CountryData.ini");
    platform::SetCurrentSystemLocale(platform::SystemLocaleFromName(c.locale));
    RunStartup(hooks);
    EXPECT_EQ(LangState().LanguageIndex, c.index);
    EXPECT_EQ(LangState().LanguageFile, c.file);
    EXPECT_EQ(LangState().LanguagePath, std::string("language/") + c.file);
    EXPECT_EQ(CurrentRadioTextRule().codePage, c.radioCodePage);
    EXPECT_EQ(CurrentRadioTextRule().latin1Bytes, c.latin1);
    EXPECT_EQ(GetLangText(90001), "Cancel");  // the English fallback when the chosen file is absent
}

// A known edition outweighs the locale: zh_CN with Soft_German starts in German. The match is
// case-sensitive, so "soft_english" is ignored and ru_RU decides. The file does not follow from
// the index alone, since 5 goes with english.ini in one row and Russian.ini in another. Nor does
// the code page follow the system alone: de_AT with Soft_China gets 936.
INSTANTIATE_TEST_SUITE_P(Cases, StartupLanguage,
                         ::testing::Values(LanguageStartCase{"de_DE", nullptr, 4, "German.ini", 1252, false},
                                           LanguageStartCase{"en_US", "Soft_Russian", 5, "english.ini", 936, false},
                                           LanguageStartCase{"zh_CN", "Soft_German", 4, "German.ini", 936, true},
                                           LanguageStartCase{"de_AT", "Soft_China", 1, "english.ini", 936, false},
                                           LanguageStartCase{"ru_RU", "soft_english", 5, "Russian.ini", 1251, false}));

}  // namespace
}  // namespace vesparin
