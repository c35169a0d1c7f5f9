#pragma once

#include "ConsultaPartes.h"

#include <QStringList>

#include <optional>

class QLineEdit;

// "Consulta de Clientes": the customer picker of the whole program. The caller leaves the mode
// in CodigoConsulta ("V": several customers; anything else one), the filter in SubtipoConsulta
// ("F": invoiceable customers only) and maybe a function key's action in AccionConsulta; the
// answer comes back in CodigoConsulta: the code chosen (its name in text parameter 0), the codes
// chosen as "/a/b/", or empty when the user cancelled. The account vouchers and the values of
// the customer shown are at hand in two more tabs.
class FRMConsultaClientes final : public ConsultaPartes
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

    BrowseGrid *TablaCuenta() const { return Pestanas().Cuenta(); }
    BrowseGrid *TablaValores() const { return Pestanas().Valores(); }

    // "&Aceptar": the current row's code (one customer) or the selected rows' codes.
    void Elijo() override;
    // The account and values tabs' "Ac&tualizar".
    void ActualizoCuenta() { Pestanas().ActualizoCuenta(); }
    void ActualizoValores() { Pestanas().ActualizoValores(); }

protected:
    ConsultaCuentaValores::Parte WhereRango(const QString &desde,
                                            const QString &hasta) const override;

private:
    Eleccion m_eleccion;
    QString m_filtro;
};
