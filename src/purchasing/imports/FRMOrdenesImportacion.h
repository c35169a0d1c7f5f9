#pragma once

#include "AccionesOrdenImportacion.h"
#include "ArregloLineas.h"
#include "MenuABM.h"
#include "RutinasGeneralesFormularios.h"
#include "SesionOrdenImportacion.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class GrillaArreglo;
class ListaOrdenesImportacion;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Ordenes de Importación": the import orders on the tab control `TABDatos`, the list on tab 0
// and the current version on tabs 1 to 5: its header (general and other data, with their
// checks), its containers, items with their sizes and expenses with the costing button, and
// the save with "&Aceptar" in one transaction. The list's actions drive the tabs as the entry
// they are given; an edit they start ends on a save or on "&Cancelar".
class FRMOrdenesImportacion final : public QWidget,
                                    public VentanaConEnter,
                                    public OrdenesImportacion::EntradaOrden
{
    Q_OBJECT

public:
    explicit FRMOrdenesImportacion(QWidget *padre = nullptr);
    ~FRMOrdenesImportacion() override;

    OrdenesImportacion::SesionOrdenImportacion &Sesion() { return m_sesion; }
    QTabWidget *TABDatos() const { return m_tabs; }
    ListaOrdenesImportacion *Lista() const { return m_lista; }
    QWidget *Control(const QString &nombre) const;
    GrillaArreglo *TBLArticulos() const { return m_grillaArticulos; }
    GrillaArreglo *TBLTalles() const { return m_grillaTalles; }
    GrillaArreglo *TBLContenedores() const { return m_grillaContenedores; }
    GrillaArreglo *TBLGastos() const { return m_grillaGastos; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QPushButton *CMDCalcular() const { return m_calcular; }

    // The mode letter of the edit: "N" new, "M" modify, "V" view.
    const QString &Modo() const { return m_modo; }
    void setModo(const QString &modo) override { m_modo = modo; }

    // The numbering dialog of a new order: the number chosen as eight digits, blank when
    // cancelled.
    std::function<QString()> PidoNumero;

    // The header cleared for a new order (the combos, currency, price type and the other fields
    // the user repeats keep what they showed) and the tables emptied.
    void LimpioOrdenNueva() override;
    void LimpiaVectores() override;
    // The version the session's header holds (read by the caller) onto the tabs.
    void MuestroOrden();
    // -1 opens the rates and the state; any other value closes each the user is barred from
    // changing in a modification.
    void HabilitarCampos(int accion) override;
    // Tab 1 in front, the list closed, the key fixed (the sequence and version open for a new
    // one, `nuevaSecuencia`), the marks down.
    void IniciarEdicion(const QString &modo, bool nuevaSecuencia = false);
    bool Editando() const;

    bool ValidoImputacion();
    bool ValidoDatos();
    // "&Aceptar", "&Cancelar" and "Ca&lcular".
    void Acepto();
    void Cancelo();
    void Calculo();

    // The grids' own actions, on their current or selected rows.
    void EditoArticulo();
    void InsertoArticulo();
    void EliminoArticulos();
    void MenuArticulos();
    void EditoContenedor();
    void InsertoContenedor();
    void EliminoContenedores();
    void EditoGasto();
    void EliminoGastos();
    void AgruparArticulos();
    void BlanquearOC();

    EfectoEnter AlEnter(QWidget *control) override;

    // The entry as the list's actions drive it.
    ClsOicabeza &Cabecera() override { return m_sesion.cabeza; }
    RutinasImportacion::VectorArticulos &Articulos() override { return m_sesion.articulos; }
    bool MuestroOrden(const QString &orden, const QString &secuencia,
                      const QString &historico) override;
    void MuestroCambios() override;
    void Edito(Foco foco) override;
    void FocoLista() override;
    void RefrescoLista() override;
    void MarcasEnCero() override;
    void ItemsCambiados() override;
    std::optional<OrdenesImportacion::EleccionCompra>
    EligoItemsCompra(const QString &proveedor, const QString &numero) override;
    QString PrimerEstado() const override;

    // The expense grid's menu over a concept: "Modificar" always, "Eliminar" only while one of
    // its totals is not 0, the others hidden.
    static std::vector<MenuABM::Opcion>
    OpcionesGasto(const RutinasImportacion::GastoImportacion &g);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool barrada(int posicion) const;
    void armoGrillas();
    void muestroArticulos();
    void muestroTalles(int fila);
    void muestroContenedores();
    void muestroGastos();
    void muestroCabecera();
    void muestroTablas();
    void pasoPantallaRegistro();
    void dejoEdicion();
    void avisoYFoco(const QString &texto, int pestania, const QString &campo);
    bool busco(const QString &campo, const QString &tipo, bool mensaje);

    OrdenesImportacion::SesionOrdenImportacion m_sesion;
    QString m_modo = QStringLiteral("V");
    QString m_bloqueos;
    std::unique_ptr<Campos::Tabla> m_cabeza;
    ArregloLineas m_articulos;
    ArregloLineas m_talles;
    ArregloLineas m_contenedores;
    ArregloLineas m_gastos;
    QTabWidget *m_tabs;
    ListaOrdenesImportacion *m_lista;
    GrillaArreglo *m_grillaArticulos;
    GrillaArreglo *m_grillaTalles;
    GrillaArreglo *m_grillaContenedores;
    GrillaArreglo *m_grillaGastos;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QPushButton *m_calcular;
};
