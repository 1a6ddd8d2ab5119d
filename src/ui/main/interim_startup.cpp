/*
 * Fills the program-wide language state and configuration from the edition file, the system locale
 * and the stored settings, and builds the default data set just before the view menu flags are
 * read.
 */
#include "ui/main/interim_startup.h"

#include "app/app_config.h"
#include "app/extended_options.h"
#include "app/setting_file.h"
#include "model/identity/model_identity.h"
#include "platform/config_files.h"
#include "platform/edition.h"
#include "platform/folders.h"
#include "platform/lang_text.h"
#include "platform/system_locale.h"

namespace vesparin::ui {

void BuildDefaultDataSet();  // interim_default_data.cpp

void PrepareRunState() {
    const platform::Edition edition = platform::ReadEditionFile(platform::ShippedFilesFolder() / "CountryData.ini");
    LangState().EditionWord = edition.EditionWord;
    LangState().IsChineseEdition = edition.IsChineseEdition;
    LoadExtendedOptions();
    // The edition read above is an input to this choice, so that read has to come first. Index and
    // file are taken from one result, which keeps them matched.
    const auto choice = platform::ChooseLanguage(platform::CurrentSystemLocale().lcidText, edition);
    LangState().LanguageIndex = choice.LanguageIndex;
    UseLanguageFile(choice.LanguageFile);
    InitModelIdentity(ModelIdentity());
    AppConfig().comPort = platform::ReadMySetupString("comPort");
    AppConfig().Soft_Font = platform::ReadMySetupString("Soft_Font");
    BuildDefaultDataSet();
    AppConfig().ViewMenuFlags = ReadViewMenuFlags(platform::SettingFile());
}

}  // namespace vesparin::ui
