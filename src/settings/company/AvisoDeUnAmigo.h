#pragma once

#include <QDialog>

// The greeting that a tax-registry update shows once it has run: "Mensaje de un Amigo !!", a
// picture and "&Aceptar". The two updates that show it open it by their own form names.
class AvisoDeUnAmigo final : public QDialog
{
    Q_OBJECT
public:
    AvisoDeUnAmigo(const QString &formulario, QWidget *padre = nullptr);
};
