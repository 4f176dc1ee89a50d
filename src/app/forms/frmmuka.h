/*
 * Declares the desktop page, with its labels open to other code and AturBackground callable by
 * name through Qt's meta-object system.
 */
#pragma once
// The desktop behind the child windows.
#include "ui/childform.h"

#include <QPixmap>

class QLabel;
class QTimer;

namespace tk {

class FrmMuka : public ChildForm {
    Q_OBJECT
public:
    FrmMuka();
    QLabel* LblLihatSekarang;
    QLabel* TxtJudul;
    QLabel* Image1;
    QLabel* imgKotak;
    QTimer* TimerJam;
    Q_INVOKABLE void AturBackground();
    void AturPenampilanJam();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void MenampilkanTitleBar();
    // Null until AturBackground has read a picture.
    QPixmap wallpaper_;
};

}  // namespace tk
