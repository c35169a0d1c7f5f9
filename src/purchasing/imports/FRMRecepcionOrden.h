#pragma once

#include "ArregloLineas.h"
#include "ConfirmacionRecepcionOrden.h"
#include "SesionRecepcionOrden.h"
#include "VentanaRecepcion.h"

#include <functional>
#include <memory>
#include <optional>

class GrillaArreglo;
class QLabel;
class QLineEdit;

// "Recepción de Ordenes de Importación": an approved import order received into stock once.
// The order, code, branch and date on the header strip ("Co&ntinuar"), the accounting and
// customs data on the first tab, the items loaded from the order through the item dialog on
// the second, and "&Aceptar": checked, numbered, printed and posted all or nothing. A reception
// whose posting failed stays on screen under its number for the next "&Aceptar", which posts it
// without printing again.
class FRMRecepcionOrden final : public VentanaRecepcion::Ventana
{
    Q_OBJECT
public:
    explicit FRMRecepcionOrden(QWidget *padre = nullptr);
    ~FRMRecepcionOrden() override;

    // The numbering dialog, the window's own unless a test answers it; `PreguntoAutomatica`
    // answers the loading's question.
    std::function<std::optional<NumeracionSugerida::Eleccion>(
        const RecepcionImportacion::SesionRecepcionOrden &)>
        Numera;
    std::function<bool()> PreguntoAutomatica;

    RecepcionImportacion::SesionRecepcionOrden &Sesion() { return m_s; }

    // "Co&ntinuar": false (the focus on the field to mend) when refused.
    bool Continuo();
    // The items grid's keys on its current row: Enter modifies, Insert adds, Delete deletes.
    void TeclaItems(int tecla);
    void Confirmo();
    void Cancelo();

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void cargoCombos();
    void limpioPantalla() override;
    void suelto() override { m_confirmacion->Suelto(); }
    void tomoCabecera();
    void tomoDatos();
    void muestroDatos();
    // The order's key, padded, and its rates with what else the line under the data says.
    void muestroOrden(const QString &mas);
    // Enter on the historic: the order read and shown; false (the focus back) when it is not.
    bool leoOrden();
    void consultoOrden(QLineEdit *campo);
    void alCambiarPestania(int pestania);
    bool entroAItems();
    void muestroItems();

    RecepcionImportacion::SesionRecepcionOrden m_s;
    std::unique_ptr<RecepcionImportacion::ConfirmacionRecepcionOrden> m_confirmacion;
    QLabel *LBLOrden;
    ArregloLineas m_lineas;
    int m_etapaCabecera = 0; // 0 idle, 1 header checked, 2 data checked
};
