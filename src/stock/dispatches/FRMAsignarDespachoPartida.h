#pragma once

#include <QDialog>

#include <memory>

class QLabel;
namespace Campos {
class Tabla;
}

// "Asignar Despacho/Partida": a dispatch, a lot or both for an article whose movements were
// recorded without them, asked, checked, confirmed and run (AsignacionDespacho) with each
// step's text shown. An article already kept by dispatch (or by lot) is given only the other.
class FRMAsignarDespachoPartida final : public QDialog
{
    Q_OBJECT
public:
    // The article as its master's list shows it.
    struct Pedido
    {
        QString articulo;
        QString descripcion;
        bool conDespacho = false;
        bool conPartida = false;
        QString origen;
    };

    explicit FRMAsignarDespachoPartida(const Pedido &pedido, QWidget *padre = nullptr);
    ~FRMAsignarDespachoPartida() override;

    // Shows the dialog modally: true when the assignment was made.
    static bool Asigno(QWidget *padre, const Pedido &pedido);

    void Acepto();
    // Cancel and Esc, except while the assignment runs: it cannot be stopped halfway.
    void reject() override;
    bool Completado() const { return m_completado; }
    Campos::Tabla &CamposDialogo() { return *m_campos; }

private:
    void vuelvoAlNumero();

    Pedido m_pedido;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *m_proceso = nullptr;
    QWidget *m_panel = nullptr;
    bool m_completado = false;
    bool m_enCurso = false;
};
