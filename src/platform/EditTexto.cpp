/*
 * A plain QLineEdit under its own type, with no added behaviour.
 */
#include "EditTexto.h"

EditTexto::EditTexto(QWidget *parent) : QLineEdit(parent)
{
}
