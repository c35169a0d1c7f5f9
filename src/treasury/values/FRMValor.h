#pragma once

#include "ClsValor.h"
#include "DeclaracionControles.h"
#include "MantenimientoValores.h"
#include "RutinasGrilla.h"

#include <QHash>
#include <QWidget>

#include <memory>

// "Valores": the values of a date range by state and kind; a value entered by hand, copied,
// corrected, deleted while in portfolio, and the purge of the deposited and delivered values
// of a period ("N", "C", "M", "E", "7"). The work behind it is MantenimientoValores'.
class FRMValor final : public QWidget
{
    Q_OBJECT
public:
    explicit FRMValor(QWidget *padre = nullptr);
    ~FRMValor() override;

    void Procesar(const QString &GWKMenu);
    void HabilitaGrilla();
    void CamposPone();
    void Depura();
    void Continuar();
    void CancelarClave();
    void Aceptar();
    void CancelarDetalles();
    // What leaving a field does (the field checks of the window), and its mouse commands.
    bool DejoCampo(QWidget *campo);
    void ProponoNumero();
    void SiguienteEn(QLineEdit *campo);
    void RecuperoUltimo(QWidget *campo);

    QString Modo() const { return m_modo; }
    QTabWidget *SSTab1() const { return m_tabs; }
    BrowseGrid *Table1() const { return m_grilla; }
    EditFecha *TXTDesde() const { return m_desde; }
    EditFecha *TXTHasta() const { return m_hasta; }
    // Cartera, Depositado, Entregado, Cheque, Documento, Tarjeta, Por Vto.
    QCheckBox *Casilla(int i) const { return m_casillas[i]; }
    QWidget *Clave() const { return m_clave; }
    QWidget *Detalles() const { return m_detalles; }
    // A field of one value by its name (the key's or the details'); Campo only its texts and
    // dates.
    QWidget *Control(const QString &nombre) const;
    QLineEdit *Campo(const QString &nombre) const;
    EditFecha *Fecha(const QString &nombre) const;
    EditMoneda *TXTWLocal() const { return m_local; }
    EditMoneda *TXTWExtr() const { return m_extr; }
    EditNumero *TXTWCotiz() const { return m_cotiz; }
    ListaOpciones *OPTMoneda() const { return m_moneda; }
    ListaOpciones *OPTWCDE() const { return m_cde; }
    ListaOpciones *OPTWCDT() const { return m_cdt; }
    QPushButton *CMDWCont() const { return m_continuar; }
    QPushButton *CMDWCancel() const { return m_cancelClave; }
    QPushButton *CMDWAcepta() const { return m_acepta; }
    QPushButton *CMDWCancela() const { return m_cancela; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void HabilitoPaneles(bool clave, bool detalles);
    void habilitoPorTipo(const QString &tipo);
    void cambioFila();
    // Whether the object holds the value of the grid's current row, read again (with the
    // not-found message) when it does not; false when that row is gone.
    bool valorDeLaFila();
    QString codigoActual() const;
    void tomoCampos(ClsValor &valor) const;
    void menuDeLaLista();
    void guardoUltimos();
    bool barrada(int posicion) const;
    void consultoMovimiento(bool salida);
    void consultoParte(QLineEdit *tipo, QLineEdit *cuenta);

    QString m_modo;
    QString m_bloqueos;
    ClsValor m_valor;
    MantenimientoValores::Propuesta m_propuesta;
    bool m_propuestaTomada = false;
    bool m_consultando = false;
    bool m_escapeCotizacion = false;
    bool m_activada = false;
    int m_pestanaAnterior = 0;
    QHash<QString, QString> m_ultimos;
    EstadoGrilla m_estado;

    QTabWidget *m_tabs;
    BrowseGrid *m_grilla;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QCheckBox *m_casillas[7];
    QPushButton *m_cancelar;
    QWidget *m_clave;
    QWidget *m_detalles;
    std::unique_ptr<Campos::Tabla> m_camposClave;
    std::unique_ptr<Campos::Tabla> m_camposDetalle;
    // The texts and dates of both panels, in their tables' order.
    QList<QLineEdit *> m_textos;
    EditMoneda *m_local;
    EditMoneda *m_extr;
    EditNumero *m_cotiz;
    ListaOpciones *m_moneda;
    ListaOpciones *m_cde;
    ListaOpciones *m_cdt;
    QPushButton *m_lupaC;
    QPushButton *m_lupaN;
    QPushButton *m_continuar;
    QPushButton *m_cancelClave;
    QPushButton *m_lupaEntrada;
    QPushButton *m_lupaSalida;
    QPushButton *m_acepta;
    QPushButton *m_cancela;
};
