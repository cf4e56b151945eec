#pragma once
#include <QImage>
#include <functional>
#include <string>

namespace artgen {

// One picture that shows every catalogue entry with its window, array and
// index, for judging the whole set at a glance. Needs a GUI application for
// its captions' font.
QImage ContactSheet(const std::function<QImage(const std::string& file)>& pictureOf);

}  // namespace artgen
