#pragma once

#include "ArregloLineas.h"
#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "IntercambioOrdenImportacion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <memory>
#include <optional>

class EditNumero;
class GrillaArreglo;
class QLabel;
class QPushButton;

// "Artículos": one item of an import order over the record the window hands it: the article
// and its presentation, the quantities per size ordered, to receive and received, the FOB/CIF
// price with its totals in three currencies, the attributable values, the tariff position with
// its rates, and the supplier and purchase order the item comes from, checked before it goes
// back. An article of an item already entered stays.
class FRMArticulosCarga final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMArticulosCarga(OrdenesImportacion::ItemOrdenImportacion &registro,
                               QWidget *padre = nullptr);
    ~FRMArticulosCarga() override;

    // Shows the dialog modally; its answer, "Aceptar" (the record then holds the item) or
    // "Cancelar".
    static QString Muestro(OrdenesImportacion::ItemOrdenImportacion &registro,
                           QWidget *padre = nullptr);

    QWidget *Control(const QString &nombre) const { return m_campos->Control(nombre); }
    GrillaArreglo *TalleT() const { return m_grillaTalles; }
    EfectoEnter AlEnter(QWidget *control) override;

    // Enter on the article and on the supplier: the code resolved and its data taken; false
    // when it is not found (the focus stays).
    bool LeoArticulo();
    bool LeoProveedor();
    // The price left: its total and the six amounts shown.
    void Totalizo();
    // The checks in order, the first refusal focusing its field; the item goes back when all
    // pass.
    void Aceptar();

private:
    EditNumero *numero(const char *nombre) const;
    QString texto(const char *nombre) const;
    void armoGrillaTalles();
    void leoPresentacion();
    void muestroCantidades();
    bool tomoTalle(int fila, int columna, const QString &texto);
    std::optional<QString> controlo();

    OrdenesImportacion::ItemOrdenImportacion &m_registro;
    RutinasImportacion::ArticuloImportacion m_item;
    ClsArticulo m_articulo;
    ClsProveedo m_proveedor;
    bool m_articuloLeido = false;
    double m_unidadesPorBulto = 1;
    bool m_seriesPorBulto = false;
    ArregloLineas m_talles;
    GrillaArreglo *m_grillaTalles;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
