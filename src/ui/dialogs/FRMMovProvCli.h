#pragma once

#include "MovimientosCuenta.h"
#include "RutinasGrilla.h"

#include <QDialog>
#include <QList>

#include <optional>

class BrowseGrid;
class EditFecha;
class QLabel;
class QPushButton;

// "Consulta": the open vouchers of one customer or supplier (the head rows of its ledger with a
// balance in their currency of origin), of which one or several are chosen. The caller hands
// over the side ("C"/"P"), the party, its name, the mode, the seller and the real customer in
// ParametrosTexto[0] to [5], how many may be chosen in ParametrosEntero[0] and the issue dates
// (suppliers: accounting dates) in FechaDesdeParametro and FechaHastaParametro; the answer
// comes back in CodigoConsulta, 14 characters a voucher (head number 12, code 2) in the order
// chosen, and Encontrado is true after an accept button. Elijo gives new callers the same in a
// typed form.
class FRMMovProvCli final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMMovProvCli(QWidget *padre = nullptr);
    ~FRMMovProvCli() override;

    struct Cabeza
    {
        QString numero, codigo;
        bool operator==(const Cabeza &) const = default;
    };
    // The heads chosen, nullopt when the window was cancelled.
    static std::optional<QList<Cabeza>> Elijo(QWidget *padre,
                                              const MovimientosCuenta::Pedido &pedido);

    // The dates now entered, listed again.
    void Continuar();
    void Aceptar();
    // The rows from the current one down, as many as may be handed back.
    void SeleccionarTodos();
    void Cancelar();
    // The current row added to those chosen, and accepted; a message when there is none.
    void ElijoConDobleClic();

    BrowseGrid *Tabla1() const { return m_proveedores; }
    BrowseGrid *Tabla2() const { return m_clientes; }
    BrowseGrid *Grilla() const { return m_pedido.clientes() ? m_clientes : m_proveedores; }
    EditFecha *TXTDesde() const { return m_desde; }
    EditFecha *TXTHasta() const { return m_hasta; }
    QLabel *LABEL(int indice) const { return indice == 0 ? m_titulo : m_ayuda; }
    QPushButton *CMDContinuar() const { return m_continuar; }
    QPushButton *CMDTodos() const { return m_todos; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    const EstadoGrilla &Estado() const { return m_estado; }

protected:
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    // The head of a row as stored, not as the grid shows it; empty beyond the rows.
    QPair<QString, QString> cabezaDeFila(int fila) const;
    void dejoFecha(EditFecha *campo);

    MovimientosCuenta::Pedido m_pedido;
    EstadoGrilla m_estado;
    QStringList m_campos;
    BrowseGrid *m_proveedores;
    BrowseGrid *m_clientes;
    EditFecha *m_desde;
    EditFecha *m_hasta;
    QLabel *m_titulo;
    QLabel *m_ayuda;
    QPushButton *m_continuar;
    QPushButton *m_todos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
