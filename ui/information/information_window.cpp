#include "information/information_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextLayout>

#include "information/information_layout.h"
#include "information/information_text.h"
#include "information/text_fitting.h"
#include "widgets/pictures.h"
#include "widgets/text_box.h"

namespace trimorra::ui {

namespace {

// The boxes whose texts are fitted to them.
struct FittedBox {
    const char* name;
    const char* text;
};
constexpr FittedBox kContact = {"Text3", kInformationContact};
constexpr FittedBox kDescription = {"Text1", kInformationDescription};

QSize SizeOf(const FittedBox& box) {
    return ToPixels(PlaceOf(kInformationPlaces, box.name)).size();
}

// A box without border or scroll bar, in the menu background of the desktop's scheme (Qt keeps
// that in the palette it gives menus); its text is fitted to it as the window is first shown.
QPlainTextEdit* AddTextBox(QWidget* window, const FittedBox& fitted) {
    const TextBoxLook look = {false, false, QApplication::palette("QMenu").color(QPalette::Window)};
    return AddReadOnlyText(window, fitted.name, fitted.text, look);
}

QLabel* AddLabel(QWidget* window, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// No Linux desktop has the title's face, and Qt answers a family it lacks by sorting every
// installed face for a stand-in: a search over thousands of faces on a desktop's set, the first
// time the window is drawn. The stand-in it ends on is the desktop's own sans-serif face, the
// one the default font resolves to, so the title asks for that face by name where the named one
// is missing, at the same size and weight, and draws exactly as it did.
QFont TitleFont() {
    const QString named = QString::fromLatin1(kTitleFamily);
    // The family's styles, of the one family: no list of every family is made.
    const bool present = !QFontDatabase::styles(named).isEmpty();
    QFont font;
    font.setFamilies({present ? named : QFontInfo(font).family()});
    font.setPointSizeF(kTitlePointSize);
    font.setWeight(QFont::Bold);
    return font;
}

}  // namespace

QString InformationDescription() {
    // The stored line breaks fall mid-sentence; a reader's voice must run on through them.
    const QString paragraph = QString::fromUtf8(kInformationDescription).simplified();
    return QString::fromUtf8(kInformationTitle).simplified() + QStringLiteral(", ") +
           QString::fromUtf8(kInformationAuthor) + QStringLiteral(". ") + paragraph;
}

void PrepareInformationFonts() {
    // Laying a text out at a font makes its engine.
    QTextLayout title(QString::fromUtf8(kInformationTitle), TitleFont());
    title.beginLayout();
    title.createLine();
    title.endLayout();
    const QFont boxes = QApplication::font("QPlainTextEdit");
    for (const FittedBox& box : {kContact, kDescription}) {
        FittingPointSize(box.text, SizeOf(box), kTextBoxMargin, boxes);
    }
}

InformationWindow::InformationWindow() : SecondaryWindow("about", kInformationFrame) {
    setAccessibleDescription(InformationDescription());
    AddElements();
    PlaceAndStack(*this, kInformationPlaces);
}

void InformationWindow::AddElements() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(LoadPicture(Picture::LadybirdIcon, devicePixelRatioF()));
    image->setScaledContents(true);
    image->setToolTip(QString::fromUtf8(kLadybirdTooltip));

    AddLabel(this, "Label1", kInformationTitle)->setFont(TitleFont());
    AddLabel(this, "Label2", kInformationAuthor);
    contact_ = AddTextBox(this, kContact);

    QPushButton* ok = AddOk();

    description_ = AddTextBox(this, kDescription);
    // The labels and the picture hold tab places too, but never take the focus.
    setTabOrder(contact_, ok);
    setTabOrder(ok, description_);
    contact_->setFocus();
}

// The window is drawn only once the window manager has framed and mapped it and the X server
// has told so, a few milliseconds after it is asked to show. The texts' fonts are made and
// fitted in that wait, after the request has gone out: each new size or face costs fontconfig
// a match among all of the desktop's faces. Nothing is drawn before they are set.
void InformationWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (!visible || fitted_) {
        return;
    }
    fitted_ = true;
    FitTextToBox(contact_, kContact.text, SizeOf(kContact));
    FitTextToBox(description_, kDescription.text, SizeOf(kDescription));
    // Asking its metrics makes the title's engine, which the first drawing would make otherwise.
    static_cast<void>(findChild<QLabel*>(QStringLiteral("Label1"))->fontMetrics().height());
}

}  // namespace trimorra::ui
