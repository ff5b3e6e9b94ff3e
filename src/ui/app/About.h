#pragma once

#include <QDialog>

#include <functional>

class QPushButton;

namespace ui {

class ClickableImage;

// The About window: borderless and black, with a starry picture, the program's name and
// version, a link to the program's help and a notice line. A click on the picture, the name or
// the notice closes it; the link opens the help and leaves the window open.
class TForm6 : public QDialog {
    Q_OBJECT
public:
    struct Request {
        QString caption;  // for the taskbar; the window has no caption bar
        QString helpLink; // the link's text
        QString notice;
        QString ok;
        std::function<void()> openHelp;
    };
    explicit TForm6(const Request& request, QWidget* parent = nullptr);

    ClickableImage* Image1;
    ClickableImage* Label1; // name and version
    ClickableImage* Label3; // the help link
    ClickableImage* Label2; // notice line
    QPushButton* Button1;   // OK

private:
    void Image1Click();
    void Label3Click();

    std::function<void()> openHelp_;
};

} // namespace ui
