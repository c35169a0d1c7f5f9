#pragma once

#include "ClsArticulo.h"
#include "ClsInventar.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <array>
#include <memory>

class BrowseGrid;
class EditTexto;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RangoDeCodigos;

namespace Campos {
class Panel;
}

// "Toma de Inventario": the counts of an article range in a grid ("TOMA INVENTARIO"), and a count
// entered, copied, changed, looked at or deleted in two steps, its key (article, deposit, dispatch
// and lot, checked by "C&ontinuar") and then its date and quantities, per size where sizes are in
// use. The work behind it is TomaInventario's.
class FRMTomaInventario final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMTomaInventario(QWidget *parent = nullptr);
    ~FRMTomaInventario() override;

    // "N" new, "C" copy, "M" modify, "E" delete, "I" images, "V" show the grid's current count.
    void Procesar(const QString &modo);
    void Listo();
    void Continuo();
    void Acepto();
    void Cancelo();
    EfectoEnter AlEnter(QWidget *control) override;

    BrowseGrid *Tabla() const { return m_grilla; }
    QTabWidget *TABDatos() const { return m_tabs; }
    QWidget *Control(const QString &nombre) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString campoActual(const QString &campo) const;
    bool validoArticulo();
    void cargoTalles(const QString &curva);
    void limpioCantidades();
    void muestro();
    void menuPropio();
    void abroDatos();
    // The article lookup for the field, and the dispatch and lot lookup of the article typed:
    // what is chosen goes in and is taken as Enter.
    void consultoArticulo(QLineEdit &campo);
    void consultoDespachos(QLineEdit &campo);

    EstadoGrilla m_estado;
    ClsInventar m_registro;
    ClsArticulo m_articulo;
    QString m_bloqueos;
    QString m_modo;
    std::array<QString, 15> m_titulos;
    QTabWidget *m_tabs;
    BrowseGrid *m_grilla;
    EditTexto *m_desde;
    EditTexto *m_hasta;
    QPushButton *m_listar;
    Campos::Panel *m_cabeza;
    Campos::Panel *m_datos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    std::unique_ptr<RangoDeCodigos> m_rango;
};
