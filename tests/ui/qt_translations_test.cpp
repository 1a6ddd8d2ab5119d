// Qt's own captions (the standard buttons of a message box) and the transfer-objects title
// come in the language shown: in both Chinese editions none of them is English.
#include "ui/common/qt_translations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/lang_text.h"
#include "qt_app.h"
#include "shipped_language.h"
#include "ui/dialogs/option_dialogs.h"

namespace vesparin::ui {
namespace {

// The parameter is the language index that both the constructor and the caption tests work with.
class QtTranslationsTest : public ::testing::TestWithParam<int> {
protected:
    // The order is needed: choosing the language sets LangState().LanguageFile, and the Qt
    // translation is then picked from that name.
    QtTranslationsTest() {
        test::EnsureQtApp();
        test::UseShippedLanguage(GetParam());
        UseQtTranslations(LangState().LanguageFile);
    }
    // Goes back to English by the same two steps, as the installed translation belongs to the
    // application and would outlive the test.
    ~QtTranslationsTest() override {
        test::UseShippedLanguage(1);
        UseQtTranslations(LangState().LanguageFile);
    }
};

struct StandardCaption {
    QMessageBox::StandardButton button;
    QString english;
};
const StandardCaption kCaptions[] = {
    {QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"}, {QMessageBox::Ok, "OK"},
    {QMessageBox::Cancel, "Cancel"}, {QMessageBox::Retry, "Retry"},
};

// Builds a fresh box on each call, so the caption comes from the translation installed at that
// moment. The box is never shown.
QString captionOf(QMessageBox::StandardButton button) {
    QMessageBox box(QMessageBox::Question, "t", "q", button);
    return box.button(button)->text();
}

// A TEST_P runs for all instantiations of its fixture, so each group of languages needs a fixture
// class of its own.
class ChineseEditions : public QtTranslationsTest {};

TEST_P(ChineseEditions, StandardButtonsAndTheTransferTitleAreNotEnglish) {
    for (const StandardCaption& c : kCaptions) {
        const QString caption = captionOf(c.button);
        EXPECT_NE(caption, c.english);
        // Compares without the accelerator mark: "&Yes" is searched as "Yes", so a caption "Yes"
        // that merely lost its mark differs from the English one above but still fails here.
        EXPECT_FALSE(caption.contains(QString(c.english).remove('&'), Qt::CaseInsensitive)) << caption.toStdString();
    }
    const Frm_Comm_Obj dialog({}, true);
    EXPECT_NE(dialog.windowTitle(), "Data to Transfer");
    EXPECT_EQ(dialog.windowTitle().toStdString(), GetLangText(29020));
    EXPECT_FALSE(dialog.windowTitle().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, ChineseEditions, ::testing::Values(2, 3), test::LanguageParamName);

class English : public QtTranslationsTest {};

TEST_P(English, KeepsQtsOwnCaptionsAndTheEnglishTitle) {
    for (const StandardCaption& c : kCaptions) EXPECT_EQ(captionOf(c.button), c.english);
    EXPECT_EQ(Frm_Comm_Obj({}, false).windowTitle(), "Data to Transfer");
}

INSTANTIATE_TEST_SUITE_P(Edition, English, ::testing::Values(1), test::LanguageParamName);

TEST(QtLocaleOfLanguageFile, EveryShippedLanguageButEnglishHasOne) {
    EXPECT_EQ(QtLocaleOfLanguageFile("chinese.ini"), "zh_CN");
    EXPECT_EQ(QtLocaleOfLanguageFile("Tchinese.ini"), "zh_TW");
    EXPECT_EQ(QtLocaleOfLanguageFile("German.ini"), "de");
    EXPECT_EQ(QtLocaleOfLanguageFile("Russian.ini"), "ru");
    EXPECT_EQ(QtLocaleOfLanguageFile("spanish.ini"), "es");
    // An empty locale stands for no translation, since Qt's built-in captions are English already.
    EXPECT_EQ(QtLocaleOfLanguageFile("english.ini"), "");
}

}  // namespace
}  // namespace vesparin::ui
