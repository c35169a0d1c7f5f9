#pragma once

#include "GrillaArreglo.h"

#include <QWidget>

#include <memory>

class ComboMultiColumna;
class EditFecha;
class EditMoneda;
class EditNumero;
class EditTexto;
class ListaOpciones;
class Panel;
class QLabel;
class QSpinBox;

namespace Campos {
class Tabla;
}

// One window built as the program's windows are: a field of every kind laid out from a field
// table, a bold label, a panel and an entry grid whose first two columns are designed with the
// voucher-number and branch placeholder masks. The code field counts its right clicks and keeps
// the lookup preset it found; the window is prepared (InicializoFormulario) as it is built.
class VentanaDePrueba final : public QWidget
{
public:
    explicit VentanaDePrueba(const QString &formulario = QStringLiteral("FRMPrueba"),
                             QWidget *parent = nullptr);
    ~VentanaDePrueba() override;

    EditTexto *codigo;
    EditNumero *cantidad;
    EditMoneda *importe;
    EditFecha *fecha;
    ComboMultiColumna *provincia;
    QSpinBox *copias;
    ListaOpciones *orden;
    QLabel *titulo;
    Panel *panel;
    GrillaArreglo *grilla;
    ArregloLineas lineas{3, 4};

    int clicsDerechos = 0;
    QString presetAlClic;

    // The controls in the window's tab order, the grid last.
    QList<QWidget *> Orden() const;

private:
    std::unique_ptr<Campos::Tabla> m_campos;
};
