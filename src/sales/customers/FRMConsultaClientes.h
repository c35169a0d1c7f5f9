#pragma once

#include "PestanasCuentaValores.h"
#include "RutinasGrilla.h"

#include <QDialog>

#include <QStringList>

#include <memory>
#include <optional>

class BrowseGrid;
class EditFecha;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RangoDeCodigos;
class QTabWidget;

// "Consulta de Clientes": the customer picker of the whole program. The caller leaves the mode
// in CodigoConsulta ("V": several customers; anything else one), the filter in SubtipoConsulta
// ("F": invoiceable customers only) and maybe a function key's action in AccionConsulta; the
// answer comes back in CodigoConsulta: the code chosen (its name in text parameter 0), the codes
// chosen as "/a/b/", or empty when the user cancelled. The account vouchers and the values of
// the customer shown are at hand in two more tabs.
class FRMConsultaClientes final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsultaClientes(QWidget *padre = nullptr);
    ~FRMConsultaClientes() override;

    // A document window's customer field on its right click: with Shift the customer window
    // opens for a quick new customer ("NUEVO"), when the user may open the customer master from
    // the menu; otherwise the picker, with the filter given, the field disabled while it is
    // open. True when a code was chosen and written into the field.
    static bool DesdeCampo(QWidget *ventana, QLineEdit &campo, Qt::KeyboardModifiers teclas,
                           const QString &filtro);

    // What the user chose: the one customer's code and name, or the codes of the rows selected
    // in the order they were selected (perhaps none).
    struct Eleccion
    {
        QStringList codigos;
        QString razonSocial;
    };
    // For the callers of this program: the lookup shown modally over `padre`, for several
    // customers or one, of the invoiceable ones only or of all, its answer handed back rather
    // than left in the shared texts. Nothing when the user cancelled.
    static std::optional<Eleccion> Consulto(QWidget *padre, bool varios = false,
                                            bool soloFacturables = false);

    BrowseGrid *Tabla() const { return m_tabla; }
    BrowseGrid *TablaCuenta() const { return m_pestanas->Cuenta(); }
    BrowseGrid *TablaValores() const { return m_pestanas->Valores(); }
    bool Multiple() const { return m_multiple; }

    // "&Aceptar": the current row's code (one customer) or the selected rows' codes.
    void Elijo();
    // The range's "Ac&eptar".
    void AbroRango();
    // The account and values tabs' "Ac&tualizar".
    void ActualizoCuenta() { m_pestanas->ActualizoCuenta(); }
    void ActualizoValores() { m_pestanas->ActualizoValores(); }

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void AccionInicial();
    void CambioCliente();

    Eleccion m_eleccion;
    bool m_multiple = false;
    QString m_filtro;
    EstadoGrilla m_estado;
    QTabWidget *TabDatos;
    BrowseGrid *m_tabla;
    QCheckBox *CHKPedirRangos;
    QGroupBox *FRARango;
    QLineEdit *TXTDHCliente[2];
    std::unique_ptr<RangoDeCodigos> m_rango;
    QPushButton *CMDContinuar;
    QLabel *LBLTexto;
    PestanasCuentaValores *m_pestanas = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_activada = false;
};
