#include "app/orv.h"

namespace orv {

void Orv::ButtonHelp_clickHandler()
{
    GroupMain.visible = false;
    GroupHelp.visible = true;
}

void Orv::ButtonHelpClose_clickHandler()
{
    GroupHelp.visible = false;
    GroupMain.visible = true;
}

void Orv::ButtonCopyright_clickHandler()
{
    // Whatever an earlier fade-out left, the panel opens fully opaque, over the main screen.
    GroupCopyright.opacity = 1.0;
    GroupCopyright.visible = true;
}

void Orv::ButtonCopyClose_clickHandler()
{
    // The panel closes by fading out; a tap while it fades is not queued.
    if (fadeOutCopyright->isPlaying()) {
        return;
    }
    fadeOutCopyright->play([this] {
        GroupCopyright.visible = false;
        GroupMain.visible = true;
        if (onModelChanged) {
            onModelChanged();
        }
    });
}

}  // namespace orv
