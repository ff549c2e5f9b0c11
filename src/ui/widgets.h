#pragma once

#include "model/control.h"

#include <QAbstractButton>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace orv::ui {

// Loads pictures of the installation directory once and keeps them for the run.
class PictureCache {
public:
    explicit PictureCache(QString installDir) : installDir_(std::move(installDir)) {}
    // A null pixmap when the file is missing or not a picture.
    [[nodiscard]] const QPixmap& picture(const QString& path);

private:
    QString installDir_;
    QHash<QString, QPixmap> pictures_;
};

// Shows a picture scaled to the control; a neutral placeholder where the picture is missing.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    ImageWidget(PictureCache& cache, QWidget* parent);
    void setPicture(const std::optional<QString>& path);
    [[nodiscard]] const std::optional<QString>& picturePath() const { return path_; }
    [[nodiscard]] bool showsPlaceholder() const;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureCache& cache_;
    std::optional<QString> path_;
};

// A button in the standard look tinted by its face colour, or drawn by its skin.
class ButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget* parent);
    void mirror(const Control& control, double scale);
    [[nodiscard]] const QString& skinName() const { return skin_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintStandard(QPainter& painter);
    QColor face_{QStringLiteral("#DDDDDD")};
    QColor text_{Qt::black};
    QString skin_;
    bool hovered_ = false;
};

[[nodiscard]] QFont controlFont(const Control& control, double scale);
[[nodiscard]] QColor colourOr(const std::optional<QString>& colour, const QColor& fallback);

}  // namespace orv::ui
