#pragma once

#include "ParametrosConsulta.h"

#include <QString>

#include <functional>

class QDialog;
class QPushButton;
class QWidget;
namespace Campos {
class Tabla;
}

// How the item, expense and container dialogs of an import order stand alike: their fields over
// "&Aceptar" and "&Cancelar", the answer left in CodigoConsulta ("Cancelar" by the button), and
// their modal showing.
namespace DialogoImportacion {

void Armo(QDialog &dialogo, const Campos::Tabla &campos, QPushButton &aceptar,
          QPushButton &cancelar, std::function<void()> acepto);

// Shows the dialog of that class modally over the record; its answer, "Aceptar" or "Cancelar".
template <class Dialogo, class Registro> QString Muestro(Registro &registro, QWidget *padre)
{
    CodigoConsulta.clear();
    Dialogo dialogo(registro, padre);
    dialogo.exec();
    return CodigoConsulta;
}

} // namespace DialogoImportacion
