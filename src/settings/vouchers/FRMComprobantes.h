#pragma once

#include "ControlPorNombre.h"
#include "ListasTablas.h"
#include "RegistroListado.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <array>
#include <memory>
#include <vector>

class ComboMultiColumna;
class EditTexto;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "Comprobantes": the company's vouchers, one tab per family of the coded table over the list
// of its rows: sale and purchase conditions, voucher codes, statistics-update codes, numbering,
// print-format lines, print copies and the sale and purchase operation types. Position n of
// the user's barred operations of "TT" bars saving and deleting on tab n-1. Closing works out
// again the delivery-note letter of the numbering.
class FRMComprobantes final : public QDialog, public ListasTablas::Controles
{
    Q_OBJECT

public:
    enum Tab {
        Condiciones,
        Codigos,
        Estadisticas,
        Numeraciones,
        Formatos,
        Copias,
        OperacionVenta,
        OperacionCompra
    };

    explicit FRMComprobantes(QWidget *parent = nullptr);

    void LimpioCampos();
    void CargoLista();
    // "&Aceptar" and "&Eliminar"; true when something was written or deleted.
    bool Acepto();
    bool Elimino();
    // "&Probar Formato": the format on display printed with sample values.
    void Listado();
    // "Copiar &Formato".
    bool CopioFormato();
    // "&Continuar" of the format tab.
    void Continuo();

    QTabWidget *SSTab1() const { return m_tabs; }
    // A control of the window by its name and, for the repeated ones, its index.
    template <class T> T *Control(const QString &nombre, int indice = -1) const
    {
        return ControlPorNombre<T>(*this, nombre, indice);
    }

public:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Condicion
    {
        EditTexto *codigo, *descripcion, *recargo, *cantidad;
        QCheckBox *saldoCero, *formaPago, *noControla, *vencimiento, *retencionIva;
        ComboMultiColumna *documentacion, *tipo;
        QSpinBox *documentadas;
        QTabWidget *paginas;
        std::array<EditTexto *, 3> diasAlt, descuentoAlt;
        std::array<EditTexto *, 36> dias, porcentaje;
    };
    struct Codigo
    {
        QTabWidget *paginas;
        EditTexto *codigo, *descripcion, *impresion, *estadoPedido, *grupoEst, *codigoValor,
            *cuentaFondos, *imputacion, *codigoAsiento, *depEntrada, *depSalida;
        ComboMultiColumna *tipo, *stock, *tipoDocumento, *condVenta, *direccionEst, *moneda,
            *asiento, *comVentas, *comCobranzas, *flujo;
        QSpinBox *numeracion, *certificados;
        QCheckBox *ppp, *ultimaCompra, *costoSalida, *subdiarioIva, *subdiarioClientes, *diferencia,
            *grupoFacturas, *noDiscrimina;
    };
    struct Mitad
    {
        QGroupBox *marco;
        EditTexto *cabeza, *items, *pie, *cantidad, *formato, *impresora, *leyenda, *ingresar;
        QCheckBox *continuo;
    };
    struct Operacion
    {
        EditTexto *codigo, *descripcion, *cfop;
    };

    QWidget *armoCondiciones();
    QWidget *armoCodigos();
    QWidget *armoEstadisticas();
    QWidget *armoNumeraciones();
    QWidget *armoFormatos();
    QWidget *armoCopias();
    QWidget *armoOperacion(Operacion &o, int tab);
    QWidget *armoAlternativo();
    QWidget *armoCuotas(int desde, int hasta, bool conCarga);
    QWidget *armoContadores();
    static std::vector<Campos::Campo> camposMitad(const QString &titulo, int indice);
    void tomoMitad(Mitad &m, const Campos::Tabla &t, const QString &titulo, int indice);

    int tab() const;
    QString titulo() const;
    void cambioTab();
    void muestroFila(int fila);
    void CargoCondVenta();
    void AplicoMatrizOpciones();
    void HabilitoDepositos();
    void aplicoMatriz(bool mensaje);
    void aplicoLetraNumeracion();
    void aplicoMail();
    void aplicoDato();
    void CargoDatosImprimibles();
    void habilitoMarcosFormato(bool tipoYCodigo, bool linea);
    void copioMitad(const Mitad &desde, const Mitad &hacia);
    void cargaAutomatica();
    bool grabo();
    bool graboCondicion();
    bool graboCodigo();
    // After another workstation's change: the list read again and the row of that key shown.
    void releoFila(const QString &clave);
    bool graboFormato();
    void imprimoPrueba(RegistroListado &listado);

    // The fields of the two tabs with inner pages; the other tabs are panels of their own.
    std::unique_ptr<Campos::Tabla> m_camposCondicion, m_camposCodigo;
    QPushButton *m_probar, *m_copiar, *m_asistente;
    Condicion m_cond{};
    // The rows of the condition shown, as read.
    GrabacionFilas::Leidas m_condicionLeida;
    Codigo m_cod{};
    EditTexto *m_codEst, *m_numSucursal;
    ComboMultiColumna *m_tipoEst, *m_periodicidad, *m_estadistica;
    ComboMultiColumna *m_numTipo, *m_letra, *m_jurisdiccion;
    std::array<EditTexto *, 8> m_contadores{};
    QGroupBox *m_marcoTipo, *m_marcoCodigo, *m_marcoLinea;
    ComboMultiColumna *m_fmtTipo, *m_sector, *m_dato, *m_decimales, *m_alineacion;
    EditTexto *m_formato, *m_secuencia, *m_linea, *m_columna, *m_longitud, *m_literal;
    QCheckBox *m_forzar, *m_separadores;
    ComboMultiColumna *m_copTipo;
    EditTexto *m_copImpresion, *m_copSecuencia, *m_copDescripcion;
    QCheckBox *m_valorizado, *m_mail;
    Mitad m_otras{}, m_letraB{};
    Operacion m_venta{}, m_compra{};

    QList<std::pair<QString, QString>> m_filas; // CLAVE and FUNCION of the listed rows
    QString m_bloqueos;
    QString m_datoActual; // the datum code of the format line on display
    RegistroListado m_listado;
};
