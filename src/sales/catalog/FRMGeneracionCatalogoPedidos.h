#pragma once

#include "AjustesCatalogo.h"
#include "ArregloLineas.h"
#include "RutinasGeneralesFormularios.h"
#include "clsConexion.h"

#include <QDialog>

#include <memory>

class ConsultasCabecera;
class GrillaArreglo;
class ListaDeSeleccion;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Configuración y Generación del Catálogo de Productos": the settings of the companion
// order-taking program, its messages and its main-menu background picture, read back from the
// order catalog of the company folder when the window opens, and the generation of the catalog
// from the company ("&Aceptar" on the last tab), step by step with its progress.
class FRMGeneracionCatalogoPedidos final : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    explicit FRMGeneracionCatalogoPedidos(QWidget *padre = nullptr);
    ~FRMGeneracionCatalogoPedidos() override;

    // The message table's columns.
    enum ColumnaMensaje { kFecha, kDestinatario, kTexto, kCliente, kId, kDestino };
    static constexpr int kMensajes = 30;

    Campos::Tabla &CamposVentana() { return *m_campos; }
    ArregloLineas &Mensajes() { return m_mensajes; }
    GrillaArreglo *TablaMensajes() const { return m_tablaMensajes; }
    bool CatalogoAbierto() const { return m_catalogoAbierto; }

    // The settings of the catalog into the window, its missing columns added; the picture and
    // the messages with them.
    void CargoConfiguracion();
    void CargaImagen();
    void CargoMensajes();
    // 0 when the chosen price lists agree with the default list, 1 when a currency differs,
    // 2 when they differ in including taxes.
    int ControlMonedaIVAListas() const;
    bool ValidoClienteMensaje();
    // The message typed into the table: a new one at its top, or the one loaded for change.
    void AgregoMensaje();
    // The message of the row loaded for change.
    void ModificoMensaje(int fila);
    void EliminoTodosLosMensajes();
    // The checks of "&Aceptar", then the generation.
    void Acepto();

    EfectoEnter AlEnter(QWidget *campo) override;

protected:
    void reject() override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void armoCampos();
    void conecto();
    void abroCatalogo();
    void muestro(const AjustesCatalogo &a);
    AjustesCatalogo enPantalla() const;
    void rearmoColumnas(const QList<int> &elegidas);
    void habilitoProtocolo();
    void habilitoDestino();
    void habilitoPorCatalogo();
    void habilitoSubirBajar();
    void muevoColumna(int paso);
    void menuMensajes();
    void examino();
    // Warns with the window's caption and puts the focus on the control, on its tab.
    void rechazo(const QString &mensaje, QWidget *control, bool informacion = false);
    void corro(bool enCurso);
    void avance(const QString &texto, int valor, int maximo);
    QString protocolo() const;
    QString destino() const;
    QStringList listasElegidas() const;
    QWidget *control(const char *nombre) const;

    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *m_pestanias = nullptr;
    ListaDeSeleccion *m_lstCampos = nullptr;
    ListaDeSeleccion *m_lstColumnas = nullptr;
    ListaDeSeleccion *m_lstListas = nullptr;
    QLabel *m_imagen = nullptr;
    QLabel *m_destinatario = nullptr;
    QPlainTextEdit *m_texto = nullptr;
    GrillaArreglo *m_tablaMensajes = nullptr;
    std::unique_ptr<ConsultasCabecera> m_consulta;
    QProgressBar *m_progreso = nullptr;
    QLabel *m_actividad = nullptr;
    QPushButton *m_aceptar = nullptr;
    QPushButton *m_cancelar = nullptr;

    clsConexion m_catalogo;
    ArregloLineas m_mensajes{kMensajes, 6};
    AjustesCatalogo m_ajustes;
    QString m_mensajeEditado;
    bool m_catalogoAbierto = false;
    bool m_corriendo = false;
};
