#pragma once

#include <QPixmap>
#include <QString>

// The program's pictures: the emblem (a bunch of flowers in an octagonal frame), the logo with
// the program's name and version, the credits picture, and the strip with the year.
namespace artwork {

QPixmap Emblem();
QPixmap Logo();
QPixmap Credits();
QPixmap YearStrip();

}  // namespace artwork
