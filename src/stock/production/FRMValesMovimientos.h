#pragma once

#include "ArregloLineas.h"
#include "CargaVale.h"
#include "RutinasGeneralesFormularios.h"
#include "ValesProduccion.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class GrillaArreglo;
class QLabel;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Ingreso Vales de Movimientos" and, opened as a transfer's, "Ingreso Vales de Transferencias":
// the production order, code, branch, issue date and quantity to produce on the heading tab; the
// order's materials on the items tab, each through the slip item dialog; "&Aceptar" numbers,
// prints and posts the slip through ValesProduccion, holding it for another press when its
// posting fails.
class FRMValesMovimientos final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMValesMovimientos(bool transferencia, QWidget *parent = nullptr);
    ~FRMValesMovimientos() override;

    // The item dialog for a row: true when accepted. The window opens FRMArtValCarga; a test
    // may answer in its place.
    using DialogoItem = std::function<bool(CargaVale::Item &item, bool automatico)>;
    void setDialogoItem(DialogoItem dialogo) { m_dialogo = std::move(dialogo); }
    void setServicios(ValesProduccion::Servicios servicios);

    bool LeoOrdenProduccion(bool propone);
    // The items tab entered: the heading's checks, then the order's materials loaded.
    bool EntroItems();
    void EditoItem(int fila);
    void Acepto();
    void Cancelo();
    // A key of the items grid: Enter edits the current row, Insert adds one, Delete zeroes the
    // current one after asking. False for any other key.
    bool TeclaItems(int tecla);
    EfectoEnter AlEnter(QWidget *control) override;

    int Modo() const { return m_modo; }
    const ValesProduccion::Vale &Vale() const { return m_vale; }
    QTabWidget *Pestanias() const { return m_tabs; }
    GrillaArreglo *Tabla() const { return m_grilla; }
    QWidget *Control(const QString &nombre) const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The services given, completed with the window's numbering dialog and print.
    ValesProduccion::Servicios completo(ValesProduccion::Servicios servicios);
    void limpio();
    void refresco();
    void elijoCodigo();
    // The production order lookup on a right click in the number: the order chosen is taken
    // as if typed and Enter pressed.
    void consultoOrden();
    // The main window's menu over the items grid: new on a row without an article, modify and
    // delete on one with an article.
    void menuItems();
    ValesProduccion::Vale encabezado() const;
    bool abroDialogo(ValesProduccion::FilaVale &fila, int numero, bool automatico);

    bool m_transferencia;
    int m_modo = 0;
    ValesProduccion::Vale m_vale;
    std::optional<ValesProduccion::CodigoVale> m_codigo;
    std::unique_ptr<ValesProduccion::Grabacion> m_grabacion;
    DialogoItem m_dialogo;
    ArregloLineas m_tabla{ValesProduccion::kUltimaFila + 1, 11};
    QTabWidget *m_tabs;
    GrillaArreglo *m_grilla;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
