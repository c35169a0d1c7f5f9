#pragma once

#include "ArregloLineas.h"
#include "CorridaEnLote.h"
#include "ExplosionComposiciones.h"

#include <QDialog>

#include <vector>

class GrillaArreglo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Explosión de Composiciones": the raw materials a quantity of a product takes, for the user
// to mark and hand over. The product, its description and the quantity come in the shared
// parameters (texts 1 and 2, number 1). "&Aceptar" leaves "Aceptar" in the shared answer and
// hides the window, still loaded, so that its caller takes the marked rows before closing it;
// "&Cancelar" leaves "Cancelar" and closes it, or, while a run goes on, asks to stop it.
class FRMExplosion final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMExplosion(QWidget *padre = nullptr);
    ~FRMExplosion() override;

    using Entregada = ExplosionComposiciones::Entregada;
    // The marked rows in the order they were marked, those without a code left out; each is
    // unmarked as it is taken.
    std::vector<Entregada> TomoMarcadas();

    void Explotar();
    void Aceptar();
    void Cancelar();

    QLineEdit *TXTCampo() const { return m_producto; }
    QLabel *LBLTexto() const { return m_descripcion; }
    QLineEdit *TXTCantidad() const { return m_cantidad; }
    QCheckBox *CHKExplosion() const { return m_conExplosion; }
    QCheckBox *CHKItemInv() const { return m_itemsInventario; }
    QSpinBox *SPNNivel() const { return m_nivel; }
    QPushButton *CMDExplotar() const { return m_explotar; }
    GrillaArreglo *Tabla() const { return m_grilla; }
    QPushButton *CMDMarcar() const { return m_marcar; }
    QPushButton *CMDDesmarca() const { return m_desmarcar; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void muestro(const ExplosionComposiciones::Resultado &r);
    void consultoProducto();

    ArregloLineas m_filas;
    QWidget *m_entradas;
    QLineEdit *m_producto;
    QLabel *m_descripcion;
    QLineEdit *m_cantidad;
    QCheckBox *m_conExplosion;
    QCheckBox *m_itemsInventario;
    QSpinBox *m_nivel;
    QPushButton *m_explotar;
    GrillaArreglo *m_grilla;
    QPushButton *m_marcar;
    QPushButton *m_desmarcar;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    CorridaEnLote m_corrida;
};
