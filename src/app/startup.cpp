#include "app/startup.h"

#include <filesystem>

#include "app/app_config.h"
#include "app/extended_options.h"
#include "app/setting_file.h"
#include "app/setup_values.h"
#include "model/app_options.h"
#include "model/conv/number_text.h"
#include "model/conv/radio_text.h"
#include "model/identity/model_identity.h"
#include "platform/config_files.h"
#include "platform/edition.h"
#include "platform/folders.h"
#include "platform/lang_text.h"
#include "platform/system_locale.h"

namespace vesparin {
namespace {

constexpr const char* kUntitledFile = "new.rdt";

void run(const std::function<void()>& hook) {
    if (hook) hook();
}

// Reads a numeric key; a missing or unconvertible value takes the default, which is
// written back so the file is complete afterwards.
template <typename Int>
Int readNumberKey(std::string_view key, Int defaultValue) {
    if (auto value = SetupInteger<Int>(platform::ReadMySetupString(key))) return *value;
    platform::WriteMySetupString(key, std::to_string(defaultValue));
    return defaultValue;
}

}  // namespace

void ReadEditionWord() {
    const platform::Edition edition = platform::ReadEditionFile(platform::ShippedFilesFolder() / "CountryData.ini");
    LangState().EditionWord = edition.EditionWord;
    LangState().IsChineseEdition = edition.IsChineseEdition;
}

void ChooseStartupLanguage() {
    AppConfig().SystemLCIDText = platform::CurrentSystemLocale().lcidText;
    const platform::LanguageChoice choice = platform::ChooseLanguage(
        AppConfig().SystemLCIDText, platform::Edition{LangState().EditionWord, LangState().IsChineseEdition});
    LangState().LanguageIndex = choice.LanguageIndex;
    UseLanguageFile(choice.LanguageFile);
}

void ReadMySetup(const std::vector<platform::ComPortInfo>& ports) {
    AppConfigData& config = AppConfig();
    // IsFirstRun has no effect but is kept complete; Skin is not used at all.
    if (!SetupBoolean(platform::ReadMySetupString("IsFirstRun"))) platform::WriteMySetupString("IsFirstRun", "0");
    config.comPort = platform::ReadMySetupString("comPort");
    config.Handshaking = readNumberKey<int16_t>("Handshaking", 0);
    config.StopBit = readNumberKey<int16_t>("StopBit", 1);
    AppOptions().SameName = readNumberKey<int16_t>("SameName", 0);
    config.LastFile = platform::ReadMySetupString("LastFile");
    config.CommHandle = readNumberKey<int32_t>("CommHandle", 0);
    config.Soft_Font = platform::ReadMySetupString("Soft_Font");

    // A handle recorded by an earlier process means nothing to this one: nothing is
    // closed on its account, the record is cleared.
    if (config.CommHandle != 0) {
        config.CommHandle = 0;
        platform::WriteMySetupString("CommHandle", "0");
    }

    // Only a run with no port chosen yet takes the first one listed. A chosen port that is
    // unplugged or not this user's to open stays: every later message then names the port
    // the user chose, and plugging it in again is enough.
    if (!config.OsIsNT60 && config.comPort.empty())
        config.comPort = platform::GetFirstComPort(ports);
    platform::WriteMySetupString("comPort", config.comPort);
}

void RunStartup(const StartupHooks& hooks) {
    ModelIdentityData& identity = ModelIdentity();
    ClearBandLimits(identity);                                   // 1
    ReadEditionWord();                                           // 2
    run(hooks.InitTestExportSelection);                          // 3
    LoadExtendedOptions();                                       // 4
    run(hooks.InitCTCSSList);                                    // 5
    AppOptions().CommObjSel = {0, 1};                            // 6
    run(hooks.ResetLinkState);
    run(hooks.ResetFileCommandState);
    // 7: numbers are converted with "." by the program's own routines; the user's
    // settings are left alone.
    ChooseStartupLanguage();                                     // 8
    LangState().QuickHelpLoaded = hooks.LoadHelpTipFile && hooks.LoadHelpTipFile() ? -1 : 0;  // 9
    InitModelIdentity(identity);                                 // 10
    AppConfig().OsIsNT60 = false;                                // 11
    AppConfig().OsMajorVer = platform::kOsMajorVersion;
    const platform::SystemLocale& locale = platform::CurrentSystemLocale();
    SetRadioTextRule(RadioTextRuleFor(locale.lcidText, AppConfig().OsMajorVer, locale.ansiCodePage,
                                      LangState().EditionWord));
    ReadMySetup(hooks.ListComPorts ? hooks.ListComPorts() : platform::ListComPorts());  // 12-14
    run(hooks.ResetListState);                                   // 15
    run(hooks.InitNewData);                                      // 16
    run(hooks.InitRadioInfoDefaults);                            // 17
    run(hooks.ReadFactoryTestMarker);                            // 18

    const std::string& lastFile = AppConfig().LastFile;          // 19
    std::error_code ec;
    if (!lastFile.empty() && std::filesystem::is_regular_file(lastFile, ec) && hooks.OpenDataFile &&
        hooks.GetCurrentFileName && hooks.SetCurrentFileName) {
        const std::string remembered = hooks.GetCurrentFileName();
        hooks.SetCurrentFileName(lastFile);
        if (!hooks.OpenDataFile(true)) {
            // Whatever the loader left, the run starts from the default data set.
            run(hooks.InitNewData);
            hooks.SetCurrentFileName(remembered.empty() ? kUntitledFile : remembered);
        }
    }

    AppConfig().ViewMenuFlags = ReadViewMenuFlags(platform::SettingFile());  // 20
}

void RunShutdown(const ShutdownHooks& hooks) {
    // The port first: no window that goes away may still be using it.
    run(hooks.ClosePort);
    AppConfig().CommHandle = 0;
    platform::WriteMySetupString("CommHandle", "0");
    run(hooks.UnloadWindows);
    WriteViewMenuFlags(platform::SettingFile(), AppConfig().ViewMenuFlags);
}

}  // namespace vesparin
