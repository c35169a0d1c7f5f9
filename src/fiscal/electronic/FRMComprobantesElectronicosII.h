#pragma once

#include "ArregloLineas.h"
#include "ListaParametrosExportacion.h"

#include <QDialog>

class ComboMultiColumna;
class GrillaArreglo;
class QLineEdit;
class QPushButton;
class QWidget;

// "Otras Consultas": the export service's lists of country tax numbers, units, currencies and
// countries, the copy of the chosen currency and country codes into the company's tables
// (CodigosAfip), a currency's rate and the check of a shipment permit. It shows no record, only
// query buttons over a list, so it is laid out by hand rather than on the window kit; the list
// is a grid of the toolkit (its menu, the first-character search), sorted by a click on a
// column's title.
class FRMComprobantesElectronicosII final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMComprobantesElectronicosII(QWidget *padre = nullptr);

private:
    void consulto(const QString &operacion, const QString &tipo);
    void agrego();
    void verificoPermiso();
    void muestroLista();
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    QWidget *m_panel = nullptr;
    GrillaArreglo *m_grilla = nullptr;
    ListaParametrosExportacion m_lista;
    ArregloLineas m_filas;
    ComboMultiColumna *m_monedas = nullptr;
    ComboMultiColumna *m_paises = nullptr;
    QLineEdit *m_despacho = nullptr;
    QPushButton *m_agregar = nullptr;
    QPushButton *m_verificar = nullptr;
    QString m_tipo;
};
