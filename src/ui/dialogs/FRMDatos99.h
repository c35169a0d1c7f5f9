#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QGroupBox;
class QPushButton;
namespace Campos {
class Tabla;
}

// The data of an occasional party, typed on each document, that the routine and the dialog
// hand to each other; all texts.
struct DatosOcasional
{
    QString RazonSocial, Direccion, Localidad, CodPostal, Cuit, IngrBrutos;
    QString Codigo;                                   // the customer or supplier code
    QString Vendedor;                                 // the customer's seller, blank for suppliers
    QString DireEnt, LocEnt, CPOEnt, Provincia, Pais; // delivery
};

// What the dialog shows and gives back, and its context: "C" customer, "P" supplier, "CE"
// customer with delivery address, "R" delivery data of a stock movement.
extern DatosOcasional IntercambioOcasional;
extern QString ContextoOcasional;

// Asks for the party data of an occasional customer or supplier, the delivery address of a
// customer, or the party of a stock movement, on the exchange fields.
class FRMDatos99 final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMDatos99(QWidget *padre = nullptr);
    ~FRMDatos99() override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void done(int resultado) override;

private:
    void muestro(const DatosOcasional &datos);
    void copioDeCliente();
    void copioDeProveedor();
    void acepto();

    QString m_contexto;
    std::unique_ptr<Campos::Tabla> m_personales, m_entrega;
    QGroupBox *m_marcoPersonales = nullptr, *m_marcoEntrega = nullptr;
    QPushButton *m_clientes = nullptr, *m_proveedores = nullptr, *m_aceptar = nullptr;
};

namespace RutinasDorsel {

// Shows the dialog for an occasional party (a code beginning "99"), a customer's delivery
// address (a context ending in "E") or a stock movement's party ("R"), and gives back what was
// accepted, trimmed: the party code and seller only for "R". Closed without accepting, the data
// come back as they were.
void PidoDatosOcasional(const QString &contexto, DatosOcasional &datos);

} // namespace RutinasDorsel
