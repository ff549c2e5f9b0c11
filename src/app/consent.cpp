#include "app/orv.h"

#include "app/settings_file.h"
#include "model/look.h"

#include <utility>

namespace orv {

namespace {

constexpr int kFirstStartFlag = 1;  // what a missing file counts as
constexpr int kDeclinedFlag = 1;

const QString& settingsNotSavedMessage()
{
    static const QString message = QStringLiteral(
        "The setting could not be saved: the settings file \"orv.cus\" could not be written. "
        "The atlas can still be used.");
    return message;
}

void saveStartFlag(Orv& orv, int flag)
{
    if (writeStartFlag(orv.platform(), flag)) {
        // A write that succeeds makes an earlier failure no longer true: the setting is saved now.
        orv.messages.removeAll(settingsNotSavedMessage());
        return;
    }
    // Said once per run: a second failing write tells the user nothing new.
    if (!orv.messages.contains(settingsNotSavedMessage())) {
        orv.messages.append(settingsNotSavedMessage());
    }
}

// The consent screen with its warning, before the design choice.
void showWarning(Orv& orv)
{
    orv.LabelDesignJp.visible = false;
    orv.LabelDesignEn.visible = false;
    orv.ButtonDesign1.visible = false;
    orv.ButtonDesign2.visible = false;
    orv.GroupWarning.visible = true;
}

}  // namespace

void Orv::consentGate()
{
    // A file that cannot be read counts as missing.
    const qint64 v = readStartFlag(platform_).value_or(kFirstStartFlag);
    qint64 k = v + 1;
    if (k < 0 || k > 1) {
        k = 1;
    }
    if (k == 1) {
        k = 0;
        showWarning(*this);
    } else {
        // Only a first line of -1, which this program never writes, skips the consent screen. Nothing
        // else would ever show the main screen, so the run goes on as after choosing the previous design.
        ButtonDesign1_clickHandler();
    }
    PB_KIDOU = static_cast<int>(k);
    if (deferStartFlag_) {
        pendingStartFlag_ = PB_KIDOU;
        return;
    }
    saveStartFlag(*this, PB_KIDOU);
}

void Orv::writePendingStartFlag()
{
    if (const std::optional<int> flag = std::exchange(pendingStartFlag_, std::nullopt)) {
        saveStartFlag(*this, *flag);
    }
}

void Orv::ButtonWarningAgree_clickHandler()
{
    LabelWarningJp.visible = false;
    LabelWarningEn.visible = false;
    TextAreaWarning.visible = false;
    ButtonWarningAgree.visible = false;
    ButtonWarningDisagree.visible = false;
    if (PB_LANGUAGE_OS == 0) {
        // The design buttons keep their designed Japanese captions.
        LabelDesignJp.visible = true;
    } else {
        LabelDesignEn.visible = true;
        ButtonDesign1.text = QStringLiteral("Previous design");
        ButtonDesign2.text = QStringLiteral("New design");
    }
    ButtonDesign1.visible = true;
    ButtonDesign2.visible = true;
    ImageWarning.image = QString::fromLatin1(pictures::kDesignChoiceFrame);
}

void Orv::ButtonWarningDisagree_clickHandler()
{
    ButtonWarningAgree.visible = false;
    ButtonWarningDisagree.visible = false;
    if (PB_LANGUAGE == 0) {
        LabelWarningDelJa.visible = true;
    } else {
        LabelWarningDelEn.visible = true;
    }
    PB_KIDOU = kDeclinedFlag;
    // The start's own write comes first, as it would have without waiting.
    writePendingStartFlag();
    saveStartFlag(*this, PB_KIDOU);
}

// A tap on the warning text does nothing.
void Orv::TextAreaWarning_clickHandler() {}

}  // namespace orv
