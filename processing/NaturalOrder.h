#pragma once

#include <QCollator>

namespace tobrelk::processing {

// The order a French reader expects of names: digits as numbers ("img2" before "img10"),
// letters before their case and accents. For the sorts of this layer alone: Qt stays out of
// the headers the others include.
QCollator naturalCollator();

}  // namespace tobrelk::processing
