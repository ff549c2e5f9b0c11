/*
 * Expands to nothing by itself: both macros take another macro X and apply it to each row, and the
 * including header defines X for one purpose and undefines it afterwards. control_id.h turns the
 * rows into enumerators, a count and name strings, and control.h turns them into kinds and owning
 * panels. Each of these expansions runs the panels before the controls, so a row's position is
 * both its ControlId value and its index in the tables. Adding a row therefore extends them all
 * together, and moving one renumbers what follows. The rows carry no separators because each X
 * supplies its own comma or plus sign.
 */
#pragma once

// Every panel and control of the application, as one table: name, kind, owning panel.
// The panels are listed bottom to top: a later panel lies above an earlier one.

#define ORV_PANELS(X)                                                                                        \
    X(GroupMain)                                                                                             \
    X(GroupKeyword)                                                                                          \
    X(GroupBig)                                                                                              \
    X(GroupExBig)                                                                                            \
    X(GroupNoImage)                                                                                          \
    X(GroupCopyright)                                                                                        \
    X(GroupWarning)                                                                                          \
    X(GroupHelp)                                                                                             \
    X(GroupCompare)

// The nine panels take values 0 to 8, so ImageBackMain is 9 and ImageS1 is 13. BK01 to BK24 must
// stay consecutive and ascending: keywordButtonId(3) is BK01 + 2, and isKeywordButton tests the
// range. The static_asserts check only the distance between first and last, so two swapped inner
// rows would still compile. Ownership comes from the third column, not from position:
// ButtonCompare lies on GroupMain but follows the GroupHelp rows. A row's kind must be a
// ControlKind enumerator and its panel an ORV_PANELS name. A // comment inside would swallow the
// remaining rows, because continued lines are joined first.
#define ORV_CONTROLS(X)                                                                                      \
    X(ImageBackMain, Image, GroupMain)                                                                       \
    X(TextInputMain, TextInput, GroupMain)                                                                   \
    X(ButtonSearch, Button, GroupMain)                                                                       \
    X(ButtonKeyword, Button, GroupMain)                                                                      \
    X(ImageS1, Image, GroupMain)                                                                             \
    X(ImageS2, Image, GroupMain)                                                                             \
    X(ImageS3, Image, GroupMain)                                                                             \
    X(ImageS4, Image, GroupMain)                                                                             \
    X(ImageS5, Image, GroupMain)                                                                             \
    X(Disease1, Label, GroupMain)                                                                            \
    X(Disease2, Label, GroupMain)                                                                            \
    X(Disease3, Label, GroupMain)                                                                            \
    X(Disease4, Label, GroupMain)                                                                            \
    X(Disease5, Label, GroupMain)                                                                            \
    X(ButtonLeft, Button, GroupMain)                                                                         \
    X(ButtonRight, Button, GroupMain)                                                                        \
    X(LabelResultExp, Label, GroupMain)                                                                      \
    X(LabelResults, Label, GroupMain)                                                                        \
    X(LabelPageExp, Label, GroupMain)                                                                        \
    X(LabelPage, Label, GroupMain)                                                                           \
    X(LabelSearchNote, Label, GroupMain)                                                                     \
    X(ImageMain, Image, GroupMain)                                                                           \
    X(TextAreaMain, TextArea, GroupMain)                                                                     \
    X(ButtonClear, Button, GroupMain)                                                                        \
    X(ButtonGoogle, Button, GroupMain)                                                                       \
    X(ButtonHelp, Button, GroupMain)                                                                         \
    X(ButtonCopyright, Button, GroupMain)                                                                    \
    X(RadioButton1, RadioButton, GroupMain)                                                                  \
    X(RadioButton2, RadioButton, GroupMain)                                                                  \
    X(ImageBackKeyword, Image, GroupKeyword)                                                                 \
    X(TextInputKeyword, TextInput, GroupKeyword)                                                             \
    X(ButtonSearchKey, Button, GroupKeyword)                                                                 \
    X(ButtonClearKey, Button, GroupKeyword)                                                                  \
    X(ButtonDisease1, Button, GroupKeyword)                                                                  \
    X(ButtonDisease2, Button, GroupKeyword)                                                                  \
    X(ButtonBui, Button, GroupKeyword)                                                                       \
    X(BK01, Button, GroupKeyword)                                                                            \
    X(BK02, Button, GroupKeyword)                                                                            \
    X(BK03, Button, GroupKeyword)                                                                            \
    X(BK04, Button, GroupKeyword)                                                                            \
    X(BK05, Button, GroupKeyword)                                                                            \
    X(BK06, Button, GroupKeyword)                                                                            \
    X(BK07, Button, GroupKeyword)                                                                            \
    X(BK08, Button, GroupKeyword)                                                                            \
    X(BK09, Button, GroupKeyword)                                                                            \
    X(BK10, Button, GroupKeyword)                                                                            \
    X(BK11, Button, GroupKeyword)                                                                            \
    X(BK12, Button, GroupKeyword)                                                                            \
    X(BK13, Button, GroupKeyword)                                                                            \
    X(BK14, Button, GroupKeyword)                                                                            \
    X(BK15, Button, GroupKeyword)                                                                            \
    X(BK16, Button, GroupKeyword)                                                                            \
    X(BK17, Button, GroupKeyword)                                                                            \
    X(BK18, Button, GroupKeyword)                                                                            \
    X(BK19, Button, GroupKeyword)                                                                            \
    X(BK20, Button, GroupKeyword)                                                                            \
    X(BK21, Button, GroupKeyword)                                                                            \
    X(BK22, Button, GroupKeyword)                                                                            \
    X(BK23, Button, GroupKeyword)                                                                            \
    X(BK24, Button, GroupKeyword)                                                                            \
    X(LabelInfDis1, Label, GroupKeyword)                                                                     \
    X(LabelInfDis2, Label, GroupKeyword)                                                                     \
    X(ImageBigBack, Image, GroupBig)                                                                         \
    X(ImageBig, Image, GroupBig)                                                                             \
    X(TextAreaBig, TextArea, GroupBig)                                                                       \
    X(ImageExBigBack, Image, GroupExBig)                                                                     \
    X(ImageExBig, Image, GroupExBig)                                                                         \
    X(ImageBackNoImage, Image, GroupNoImage)                                                                 \
    X(ImageNoImage, Image, GroupNoImage)                                                                     \
    X(LabelNoImage, Label, GroupNoImage)                                                                     \
    X(ButtonNoImage, Button, GroupNoImage)                                                                   \
    X(ImageBackCopyright, Image, GroupCopyright)                                                             \
    X(ImageCopyright, Image, GroupCopyright)                                                                 \
    X(LabelAppliNameJp1, Label, GroupCopyright)                                                              \
    X(LabelAppliNameJp2, Label, GroupCopyright)                                                              \
    X(LabelAplliNameEn, Label, GroupCopyright)                                                               \
    X(LabelVersion, Label, GroupCopyright)                                                                   \
    X(LabelCopyright, Label, GroupCopyright)                                                                 \
    X(ButtonHomepage, Button, GroupCopyright)                                                                \
    X(ButtonCopyClose, Button, GroupCopyright)                                                               \
    X(ImageBackWarning, Image, GroupWarning)                                                                 \
    X(ImageWarning, Image, GroupWarning)                                                                     \
    X(LabelWarningJp, Label, GroupWarning)                                                                   \
    X(LabelWarningEn, Label, GroupWarning)                                                                   \
    X(TextAreaWarning, TextArea, GroupWarning)                                                               \
    X(ButtonWarningAgree, Button, GroupWarning)                                                              \
    X(ButtonWarningDisagree, Button, GroupWarning)                                                           \
    X(LabelWarningDelJa, Label, GroupWarning)                                                                \
    X(LabelWarningDelEn, Label, GroupWarning)                                                                \
    X(LabelDesignJp, Label, GroupWarning)                                                                    \
    X(LabelDesignEn, Label, GroupWarning)                                                                    \
    X(ButtonDesign1, Button, GroupWarning)                                                                   \
    X(ButtonDesign2, Button, GroupWarning)                                                                   \
    X(ImageBackHelp, Image, GroupHelp)                                                                       \
    X(TextAreaHelp, TextArea, GroupHelp)                                                                     \
    X(ButtonHelpClose, Button, GroupHelp)                                                                    \
    X(LabelErrorMes, Label, GroupHelp)                                                                       \
    X(ButtonCompare, Button, GroupMain)                                                                      \
    X(ImageCompareBack, Image, GroupCompare)                                                                 \
    X(ImageCompare1, Image, GroupCompare)                                                                    \
    X(LabelCompare1, Label, GroupCompare)                                                                    \
    X(ImageCompare2, Image, GroupCompare)                                                                    \
    X(LabelCompare2, Label, GroupCompare)                                                                    \
    X(TextAreaCompare, TextArea, GroupCompare)                                                               \
    X(ButtonCompareClose, Button, GroupCompare)                                                              \
    X(ButtonCompareNext, Button, GroupCompare)                                                               \
    X(ButtonBigClose, Button, GroupBig)                                                                      \
    X(ButtonExBigClose, Button, GroupExBig)                                                                  \
    X(ButtonTextZoomClose, Button, GroupMain)                                                                \
    X(LabelNoImageNote, Label, GroupNoImage)
