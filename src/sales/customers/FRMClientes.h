#pragma once

#include "ArregloLineas.h"
#include "ClsClientes.h"
#include "GrabacionCliente.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"
#include "TablaDeCampos.h"

#include <QWidget>

#include <array>
#include <memory>

class BrowseGrid;
class CamposAuxiliares;
class GrillaArreglo;
class ListaDeSeleccion;
class MaestroPartes;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Clientes": the customers in a browse grid over a range of codes (with their balances when
// the user asks for them), and the properties of the one shown, created, copied or modified in
// four tabs. The checks and writes are GrabacionCliente's; this window shows them. A document
// window that wants a quick new customer sets the property "Tag" to "NUEVO" before showing
// it: the window then starts a new customer and closes after the first save attempt.
class FRMClientes final : public QWidget, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMClientes(QWidget *padre = nullptr);
    ~FRMClientes() override;

    // Runs one action on the customer of the grid's current row: "N" new, "C" copy, "M"
    // modify, "V" view, "E" delete, "I" images, "6" renumber, "7" mail, "8" credit risk, "10"
    // the balances shown or hidden.
    void ProcesoOpcion(const QString &codigo);
    // The range's "Ac&eptar": the grid opened over the codes given.
    void Continuo();
    // "&Aceptar": the checks, then the save.
    void Acepto();

    const QString &Modo() const;
    bool VerSaldo() const;
    BrowseGrid *Tabla() const { return m_tabla; }
    const EstadoGrilla &Estado() const;
    // The data kept beside the record (e-mails, jurisdictions, sellers marked).
    GrabacionCliente::Datos &DatosCliente() { return m_datos; }

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void LimpioCampos();
    void MuestroDatos();
    bool AsignoPropiedades();
    void HabilitarCampos();
    void MuestroDisponible();
    void MarcoVendedores(const QStringList &codigos);
    QStringList VendedoresMarcados() const;
    // The fields emptied for a new customer, or only the codes and password a copy leaves
    // behind, and the record started anew.
    void Nuevo(bool copia);
    void GeneroClave();
    // The bonus dialog of installation "KURV", once for each visit of the discount field: the
    // discount becomes what the six bonuses make, and the focus moves on.
    void PidoBonificaciones();
    // Leaving the address fields of a new customer fills the delivery address left empty, and
    // leaving the address in any mode the delivery and collection places left empty.
    void CopioDomicilio(QObject *dejado);
    // The delivery address becomes the customer's address.
    void CopioEntrega();
    // The customer lookup for one end of the range (0 from, 1 to); its answer goes in and the
    // focus moves on.
    void ConsultoRango(int extremo);
    // A key in the provinces grid: the space bar marks or unmarks the row's province, the rate
    // and coefficient take numbers, the other columns no typing. True when the key is used up.
    bool TeclaProvincias(const QKeyEvent &tecla);
    QWidget *Campo(GrabacionCliente::Campo campo) const;
    QWidget *Control(const QString &nombre) const;

    ClsClientes m_cliente;
    GrabacionCliente::Datos m_datos;
    ArregloLineas m_mails;
    QString m_claveNueva;
    double m_saldoML = 0, m_saldoME = 0, m_valoresML = 0, m_valoresME = 0;
    std::array<double, 6> m_bonificaciones{};
    bool m_bonificando = false;
    bool m_bonificacionesVistas = false;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    MaestroPartes *m_maestro = nullptr;
    QLineEdit *TXTDHCliente[2];
    QPushButton *CMDContinuar;
    std::unique_ptr<Campos::Tabla> m_campos;
    GrillaArreglo *TBLMails;
    GrillaArreglo *TBLProvincias;
    ListaDeSeleccion *LSTVendedores;
    QLineEdit *TXTClavePersonal;
    QLabel *LBLDisponible;
    CamposAuxiliares *m_auxiliares = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
};
