#pragma once

class QScrollArea;
class QWidget;

// Fields that may be taller or wider than a small screen: the content in a frameless scroll
// area that asks for the content's whole size while the screen has room for it, and no more
// than the screen leaves, so that a window keeps its buttons in view and scrolls its fields.
QScrollArea *Desplazable(QWidget *contenido);
