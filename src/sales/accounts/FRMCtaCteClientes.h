#pragma once

#include "AceptacionCtaCte.h"
#include "EntradaCuenta.h"
#include "ImpresionFiscalFactura.h"
#include "ListaCuentaCorriente.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "SesionCtaCteClientes.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <functional>
#include <memory>

class BrowseGrid;
namespace RutinasGrilla {
class ConsultaRapida;
} // namespace RutinasGrilla
class FRMMuestraNumero;
class GrillaArreglo;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// "Movimientos de Clientes": the customers' current accounts as a ledger (`Tabla`) or as a list
// of vouchers (`TablaUnicos`) over a range of customers and dates, the voucher of the ledger's
// row beside it (`TablaComp`), and the entry panel in which a voucher is entered by hand, its
// header accepted by "C&ontinuar" and its amounts typed in both currencies. The work is
// SesionCtaCteClientes'; this window shows it. Its "&Aceptar" checks, numbers, prints (or
// issues on the fiscal printer) and posts the voucher through AceptacionCtaCte.
class FRMCtaCteClientes final : public QWidget, public VentanaConEnter, private PanelesCuenta
{
    Q_OBJECT
public:
    explicit FRMCtaCteClientes(QWidget *padre = nullptr,
                               SesionFacturacion::Servicios servicios = {});
    ~FRMCtaCteClientes() override;

    // The list panel's "&Aceptar": the visible list opened over the ranges typed.
    void ArmoLista();
    // One operation on the current row of the visible list: "N", "E", "M", "C", "I", "6" to
    // "15", as the menu, the keys and the double click ask for them.
    void Procesar(const QString &modo);
    // "C&ontinuar": the header checked; the tabs open when it is accepted.
    void Continuar();
    // The entry panel's "&Aceptar": the voucher checked, numbered and posted; one held after a
    // failed posting stays on the panel, locked, for the next Accept.
    void AceptarEntrada();
    // The entry panel's "&Cancelar": the quick lookup closed, or a voucher the fiscal printer
    // left open annulled and recorded, then the panel cleared (a new voucher with its customer
    // typed) or back to the list.
    void CancelarEntrada();
    // The occasional party's data, once per voucher, in their dialog when the customer's code
    // begins with "99" (the save asks for them).
    void PideDatos99();
    // The retention lines: "N" new, "M" the current line, "E" the selected lines, "C" all.
    void ProcesarRetenciones(const QString &operacion);
    // The right-click menu of the visible list at a place, its choice run.
    void MenuLista(const QPoint &donde);

    // Deleting ("E") and annulling ("A") the voucher of the ledger row read (EliminacionCtaCte).
    std::function<void(const QString &modo)> Elimina;

    CtaCteClientes::SesionCtaCteClientes &Sesion() { return m_sesion; }
    const CtaCteClientes::Cabecera &CabeceraActual() const { return m_cabecera; }
    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaUnicos() const { return m_unicos; }
    BrowseGrid *TablaComp() const { return m_comp; }
    BrowseGrid *TablaConsulta() const { return m_consulta; }
    GrillaArreglo *TDBTasasML() const { return m_tasasML; }
    GrillaArreglo *TDBTasasME() const { return m_tasasME; }
    GrillaArreglo *TDBRetenciones() const { return m_retenciones; }
    QWidget *PanelLista() const { return m_panelLista; }
    QWidget *PanelEntrada() const { return m_panelEntrada; }
    QTabWidget *TabDatos() const { return m_tabs; }
    QWidget *Control(const QString &nombre) const;
    template <class T> T *control(const char *nombre) const
    {
        return qobject_cast<T *>(Control(QString::fromLatin1(nombre)));
    }
    const EstadoGrilla &EstadoTabla() const { return m_grillas.EstadoLibro(); }
    const EstadoGrilla &EstadoUnicos() const { return m_grillas.EstadoUnicos(); }
    bool ListaCargada() const { return m_listaCargada; }
    const CtaCteClientes::Marcas &MarcasLista() const { return m_marcas; }
    const QString &ColumnaFechaLista() const { return m_columnaFecha; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void armoListas();
    void armoEntrada();
    void cargoCombos();
    // The captions and boxes of the country and the installation.
    void variantes();
    void muestroLista(bool comprobantes);
    void reabroLibro();
    void sigoFilaLibro(int fila);
    void estilosLibro();
    CtaCteClientes::FilaLista filaActual() const;
    BrowseGrid *grillaVisible() const;
    EstadoGrilla &estadoVisible();

    CtaCteClientes::Cabecera leoCabecera() const;
    void muestroCabecera();
    void aplico(const QHash<QString, bool> &habilitados);
    void muestroImportes();
    void leoImportes();
    void salgoDeImporte(CtaCteClientes::Moneda moneda, int campo);
    void menuFechas();
    // The day a date field proposes: the customers' date-control limits on the list, the
    // working date for the issue, the issue date for the payment order, today otherwise.
    QDate fechaPropuesta(const QString &campo) const;
    void menuRetenciones();
    void alCompletarSucursal(QWidget *control, int largo);
    void muestroEntrada(bool entrada);
    void cargoModificacion();

    // The output record of the fiscal printer, which the header's checks open.
    RegistroListado m_salida;
    // The number display kept open while the voucher is authorised and printed.
    std::unique_ptr<FRMMuestraNumero> m_muestraNumero;
    CtaCteClientes::SesionCtaCteClientes m_sesion;
    CtaCteClientes::AceptacionCtaCte m_aceptacion;
    CtaCteClientes::Cabecera m_cabecera;
    CtaCteClientes::Marcas m_marcas;
    CtaCteClientes::Condicion m_whereLista;
    CtaCteClientes::Detalle m_detalle;
    QString m_columnaFecha = QStringLiteral("FECEMISION");
    bool m_listaCargada = false;
    bool m_pasando = false;              // the lost-focus chain of an amount box is running
    bool m_abriendoPercepciones = false; // the perception dialog is open
    void abroPercepciones(CtaCteClientes::Moneda moneda);

    BrowseGrid *m_tabla;
    BrowseGrid *m_unicos;
    BrowseGrid *m_comp;
    BrowseGrid *m_consulta; // the quick lookup under the customer field
    RutinasGrilla::ConsultaRapida *m_consultaRapida = nullptr;
    GrillaArreglo *m_tasasML;
    GrillaArreglo *m_tasasME;
    GrillaArreglo *m_retenciones;
    QLabel *m_nombreCliente;
    QLabel *m_letra;
    QLabel *m_numero;
    QLabel *m_aplicacion;
    QLabel *m_esquema;
    QPushButton *m_aceptar2;
    QPushButton *m_cancelar2;
    ListaCuentaCorriente m_grillas{*m_tabla, *m_unicos, *m_comp};
    EstadoGrilla m_estadoConsulta;
};
