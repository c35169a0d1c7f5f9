#pragma once

#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsListas.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

class BrowseGrid;
class ComboMultiColumna;
class EditFecha;
class EditNumero;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace Campos {
class Panel;
}

// "Precios Artículos/Clientes": the prices agreed with customers in a browse grid, and the one
// shown, created, copied or modified on its properties tab: first the article, the customer and
// the list ("C&ontinuar"), then the price, or a discount on the list's price, and the date of the
// change. The writes are PreciosClientes'.
class FRMPreciosArticulosClientes final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMPreciosArticulosClientes(QWidget *padre = nullptr);
    ~FRMPreciosArticulosClientes() override;

    // One operation on the grid's current row: "N" new, "C" copy, "E" delete the selected rows,
    // "M" modify, "I" images, "V" view, "7" delete its list, "8" its customer, "9" its article.
    void Procesar(const QString &operacion);
    void Continuo();
    void Acepto();
    void Cancelo();
    const QString &Operacion() const { return m_operacion; }
    BrowseGrid *Tabla() const { return m_tabla; }
    Campos::Panel *Cabeza() const { return m_cabeza; }
    Campos::Panel *Datos() const { return m_datos; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool validoArticulo();
    bool validoCliente();
    void cambioLista();
    void cambioPrecio();
    void limpioImportes();
    void muestroRegistro();
    void editando(bool cabeza);
    void vuelvoALaGrilla();
    void eliminoSeleccionadas();
    void eliminoPor(const QString &operacion);
    QString actual(int columna) const;

    ClsListas m_precio;
    ClsArticulo m_articulo;
    ClsClientes m_cliente;
    QString m_operacion;
    QString m_bloqueos;
    QString m_moneda = QStringLiteral("L");
    QString m_incluyeImpuestos = QStringLiteral("N");
    EstadoGrilla m_estado;
    QTabWidget *m_pestanias;
    BrowseGrid *m_tabla;
    Campos::Panel *m_cabeza;
    Campos::Panel *m_datos;
    QLineEdit *TXTArticulo;
    QLineEdit *TXTCliente;
    ComboMultiColumna *COMLista;
    QLabel *LBLTexto;
    QLabel *LBLRazon;
    EditNumero *TXTPrecio;
    EditNumero *TXTDescto;
    EditFecha *TXTFechaVto;
    QLabel *LBLMoneda;
    QLabel *LBLIncluyeImpuestos;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
