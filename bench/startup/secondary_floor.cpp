/*
 * Builds a plain Qt window on the first Show, fills it with stock widgets for the information or
 * the help kind, and only shows it again on later calls. Each filler names its widgets first and
 * then hands the window to PlaceAndStack with that kind's layout table.
 */
#include "secondary_floor.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "help/help_layout.h"
#include "help/help_text.h"
#include "information/information_layout.h"
#include "information/information_text.h"
#include "widgets/element_places.h"
#include "widgets/pictures.h"

namespace trimorra::bench {

namespace {

// Hands back the widget's own type, so a caller can go on to setReadOnly or setPixmap without a
// cast.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The window, as parent, owns the box and deletes it.
void AddText(QWidget& window, const char* name, const char* text) {
    auto* box = Named(new QPlainTextEdit(QString::fromUtf8(text), &window), name);
    box->setReadOnly(true);
}

void AddOk(QWidget& window) {
    Named(new QPushButton(QStringLiteral("ok"), &window), "Command1");
}

void AddInformation(QWidget& window) {
    auto* image = Named(new QLabel(&window), "Image1");
    image->setPixmap(
        trimorra::ui::LoadPicture(trimorra::ui::Picture::LadybirdIcon, window.devicePixelRatioF()));
    // Stretches the picture to whatever size the label gets.
    image->setScaledContents(true);
    Named(new QLabel(QString::fromUtf8(trimorra::ui::kInformationTitle), &window), "Label1");
    Named(new QLabel(QString::fromUtf8(trimorra::ui::kInformationAuthor), &window), "Label2");
    AddText(window, "Text3", trimorra::ui::kInformationContact);
    AddOk(window);
    AddText(window, "Text1", trimorra::ui::kInformationDescription);
    trimorra::ui::PlaceAndStack(window, trimorra::ui::kInformationPlaces);
}

void AddHelp(QWidget& window) {
    AddText(window, "Text1", trimorra::ui::kHelpText);
    AddOk(window);
    trimorra::ui::PlaceAndStack(window, trimorra::ui::kHelpPlaces);
}

}  // namespace

void SecondaryFloor::Show() {
    // place_ is set together with window_, so it is never null at ShowFrame.
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        place_ = &trimorra::ui::ApplyFrame(*window_, frame_);
        if (kind_ == Kind::Information) {
            AddInformation(*window_);
        } else {
            AddHelp(*window_);
        }
    }
    // Comes after filling, since Qt keeps children added to a visible window hidden.
    trimorra::ui::ShowFrame(*place_, frame_);
}

}  // namespace trimorra::bench
