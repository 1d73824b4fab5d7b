#pragma once

#include <QPainter>

// One emblem per major arcana card, each drawn in the card panel's 120 x 180 space.
namespace assetgen::emblem {

void chariot(QPainter& p);
void devil(QPainter& p);
void emperor(QPainter& p);
void empress(QPainter& p);
void hangedMan(QPainter& p);
void hierophant(QPainter& p);
void highPriestess(QPainter& p);
void justice(QPainter& p);
void lovers(QPainter& p);
void magician(QPainter& p);
void moon(QPainter& p);
void star(QPainter& p);
void strength(QPainter& p);
void sun(QPainter& p);
void tower(QPainter& p);
void wheelOfFortune(QPainter& p);
void world(QPainter& p);

} // namespace assetgen::emblem
