#pragma once

#include "ArregloLineas.h"
#include "ItemsRecibidos.h"

#include <QDialog>

#include <array>
#include <vector>

class EditNumero;
class GrillaArreglo;
class QPushButton;
class QTabWidget;

// "Items de Recepción": the items a supplier's receptions brought, as the supplier movements
// window hands them over (its items, which outlive the dialog with their selections and
// prices). The user selects them and completes prices, discounts and internal taxes; the
// "&Totales" tab shows what they make. "&Aceptar" raises the found flag and leaves the totals
// per rate in the shared number parameters; "&Cancelar" lowers it. The grid's columns are
// those of the company's country and installation, in the user's saved layout: a column is
// found by its data field, never by its place. A click on a heading sorts the items by it
// (descending with Ctrl), and the voucher takes them in that order.
class FRMCtaCteItems final : public QDialog
{
    Q_OBJECT
public:
    FRMCtaCteItems(QWidget *padre, std::vector<CtaCteProveedores::ItemRecibido> &items,
                   const CtaCteProveedores::DatosItems &datos);
    ~FRMCtaCteItems() override;

    GrillaArreglo *TablaI() const { return m_grilla; }
    QTabWidget *TABDatos() const { return m_tabs; }
    EditNumero *TXTTotales(int i) const { return m_totales[std::size_t(i)]; }
    EditNumero *TXTBonif1() const { return m_bonif1; }
    EditNumero *TXTBonif2() const { return m_bonif2; }

    // The totals of the selected items shown on the second tab.
    void Calcular();
    // The popup's choices: 1 every item, 2 every item with a price, 3 none.
    void Seleccionar(int modo);
    // A cell of the grid typed (or the selection toggled) for the row, by the column's data
    // field.
    bool CambioCelda(int fila, const QString &campo, const QString &texto);
    // The grid column showing the data field; -1 when the grid does not show it.
    int ColumnaDe(const QString &campo) const;
    void Acepto();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The columns of the line array, each shown by the grid column of its data field.
    enum Columna : int {
        kBultos = 13,
        kUnidades = 14,
        kSeleccionar = 32,
        kDescuento = 33,
        kPrecio = 34,
        kInterno = 35,
        kTotal = 36,
        kPrecioOC = 37,
        kColumnas = 38
    };

    void armoColumnas();
    void menuItems();
    void muestroFila(int fila);
    void muestroFilas();

    std::vector<CtaCteProveedores::ItemRecibido> &m_items;
    CtaCteProveedores::DatosItems m_datos;
    CtaCteProveedores::CalculoItems m_calculo;
    ArregloLineas m_lineas;
    QTabWidget *m_tabs;
    GrillaArreglo *m_grilla;
    EditNumero *m_bonif1;
    EditNumero *m_bonif2;
    EditNumero *m_aduana;
    std::array<EditNumero *, 14> m_totales{};
    QPushButton *CMDContinuar;
    QPushButton *CMDCancelar;
};
