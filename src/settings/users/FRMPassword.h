#pragma once

#include "ArregloLineas.h"
#include "Bloqueos.h"
#include "GrabacionPermisos.h"
#include "Permisos.h"

#include <QDialog>
#include <QHash>

#include <array>

class ComboMultiColumna;
class EditFecha;
class GrillaArreglo;
class ListaDeSeleccion;
struct RegistroListado;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Definición de Usuarios y Contraseñas": the administrators keep the users file (the rules and
// their own passwords, every user with its properties), each user's option tree with its
// operation locks, and its restricted codes. Everything waits in memory for "&Aceptar", except
// disabling and enabling users, which reach the file at once.
class FRMPassword final : public QDialog
{
    Q_OBJECT

public:
    explicit FRMPassword(QWidget *parent = nullptr);
    ~FRMPassword() override;

    // Choice codes: "N" new, "C" copy, "I" copy with profile, "E" delete, "M" modify,
    // "7" disable, "8" enable, "10" list the selected users' security scheme, "11" every
    // user's.
    void Procesar(const QString &opcion);
    void Aplicar();
    void CancelarEdicion();
    void Aceptar();
    // The window's "&Cancelar": asks before losing changes; refused while editing a user.
    void reject() override;
    void Ordeno(int columna);
    // The tree's pop-up command (1 to 7) on the selected node.
    void MnuOpc(int indice);

    // The users grid's pop-up menu as it would open on the current row.
    QMenu *MenuUsuarios();
    GrillaArreglo *Tabla() const { return m_tabla; }
    QTreeWidget *TreeView() const { return m_arbolVista; }
    QMenu *MnuOpcX() const { return m_menuArbol; }
    QTabWidget *TABDatos() const { return m_tabs; }
    ListaDeSeleccion *LSTCodigos(int indice) const { return m_listas[indice]; }
    QPushButton *CMDReglas() const { return m_reglas; }
    const MantenimientoUsuarios::EstadoUsuarios &Estado() const { return m_estado; }
    const ArbolOpciones &Arbol() const { return m_arbol; }
    bool Editando() const { return m_modo != Modo::Ninguno; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    enum class Modo { Ninguno, Nuevo, Modifico };

    void armoVentana();
    QWidget *armoVendedor();
    void CargaUsuariosX();
    void muestroCabecera();
    void armoFilas();
    void PonePermisos();
    void LimpiaPermisos();
    void HabilitarCampos(bool editando);
    void recalculoArbolEditable();
    void PoneTreeView(qsizetype indice);
    void pintoArbol();
    void Listar(bool todos);
    void Listado(bool todos, RegistroListado &listado);
    void EliminoUsuarios();
    void CambioInhabilitacion(bool inhabilito);
    void Marcar(int lista, bool seleccionado);
    void alClicArbol(QTreeWidgetItem *item, Qt::MouseButton boton, const QPoint &donde);
    bool ReglasValidas(std::array<qint16, 4> &reglas);
    bool claveAdministradorNueva(QString &verificador, bool &sinClave);
    qsizetype indiceActual() const;
    QStringList nombresSeleccionados() const;
    PermisosUsuario permisosDe(qsizetype indice) const;
    void foco(QWidget *control);
    void aviso(const QString &texto, QWidget *control, int tab = 0);

    MantenimientoUsuarios::EstadoUsuarios m_estado;
    TablaBloqueos m_bloqueos;
    ArbolOpciones m_arbol;
    ArregloLineas m_filas;
    Modo m_modo = Modo::Ninguno;
    QString m_comando;
    int m_columnaOrden = 0;
    bool m_ascendente = true;
    bool m_flagAdmin = false;
    bool m_controlAlCargar = false;
    bool m_cargado = false;
    bool m_arbolEditable = false;
    bool m_listando = false;
    bool m_cancelarListado = false;
    qint16 m_motivo = 0;
    QHash<QString, QTreeWidgetItem *> m_items;

    QWidget *m_cabeza;
    QLabel *m_etiquetaAdmin;
    QLineEdit *m_claveAdmin;
    QLineEdit *m_confirmaAdmin;
    QLineEdit *m_fechaAdmin;
    std::array<QLineEdit *, 4> m_reglasTexto{};
    QCheckBox *m_inhabilitoAdminP;
    QCheckBox *m_inhabilitoTodos;
    QPushButton *m_reglas;
    GrillaArreglo *m_tabla;
    QLabel *m_cantidad;
    QTabWidget *m_tabs;
    QLineEdit *m_nombre;
    QLineEdit *m_nombreCompleto;
    QLineEdit *m_nivel;
    QLineEdit *m_perfil;
    QLineEdit *m_email;
    QLineEdit *m_clave;
    QLineEdit *m_confirma;
    QLineEdit *m_fecha;
    EditFecha *m_vencimiento;
    ComboMultiColumna *m_vendedor;
    QCheckBox *m_debeCambiar;
    QCheckBox *m_noPuedeCambiar;
    QCheckBox *m_nuncaExpira;
    QCheckBox *m_inhabilitado;
    std::array<QCheckBox *, 4> m_salidas{};
    QTreeWidget *m_arbolVista;
    QMenu *m_menuArbol;
    std::array<ListaDeSeleccion *, 3> m_listas{};
    std::array<QPushButton *, 3> m_marcar{};
    std::array<QPushButton *, 3> m_desmarcar{};
    QPushButton *m_aplicar;
    QPushButton *m_cancelarEdicion;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
