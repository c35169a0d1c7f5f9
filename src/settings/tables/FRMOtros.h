#pragma once

#include "ControlPorNombre.h"
#include "DefinicionesOtros.h"
#include "ListasTablas.h"
#include "OtrasTablas.h"

#include <QWidget>

#include <array>

class ComboMultiColumna;
class EditFecha;
class EditTexto;
class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "Otros": the company's statistics, projection and aging groups, auxiliary fields, order
// states, add-on commands, branches and printing authorisation codes, one tab each over the
// list of the tab's rows. Position n of the user's barred operations of "TO" bars saving and
// deleting on tab n-1; the auxiliary fields and the add-on commands are the super user's.
// The add-on menu is rebuilt once, when the window closes, if a command was changed.
class FRMOtros final : public QWidget, public ListasTablas::Controles
{
    Q_OBJECT

public:
    enum Tab {
        Estadisticas,
        Proyeccion,
        Antiguedad,
        Auxiliares,
        Estados,
        Complementos,
        Sucursales,
        Autorizaciones
    };

    explicit FRMOtros(QWidget *parent = nullptr);

    void LimpioDatos();
    void CargoLista();
    // "&Aceptar" and "&Eliminar"; true when something was written or deleted.
    bool Acepto();
    bool Elimino();

    QTabWidget *SSIndexTab1() const { return m_tabs; }
    // A control of the window by its name and, for the repeated ones, its index.
    template <class T> T *Control(const QString &nombre, int indice = -1) const
    {
        return ControlPorNombre<T>(*this, nombre, indice);
    }

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Estadistica
    {
        ComboMultiColumna *tipo, *periodicidad, *agrupacion;
        EditTexto *titulo;
        QTabWidget *paginas;
        std::array<ComboMultiColumna *, 5> codigo;
        std::array<EditTexto *, 5> tituloCampo;
        std::array<QSpinBox *, 6> digitos;
        std::array<EditTexto *, 6> tituloNivel;
        std::array<QSpinBox *, 5> resultado, operando1, operando2;
        std::array<ComboMultiColumna *, 5> operacion;
        std::array<QCheckBox *, 5> totales;
    };
    struct Grupo
    {
        EditTexto *codigo, *descripcion;
        QCheckBox *calendario;
        std::array<EditTexto *, 6> dias, titulo;
    };
    struct Auxiliar
    {
        ComboMultiColumna *entidad;
        std::array<EditTexto *, 4> leyenda, digitos, decimales, tabla;
        std::array<ComboMultiColumna *, 4> tipo;
    };

    QWidget *armoEstadisticas();
    QWidget *armoGrupo(Grupo &g, const QString &sufijo);
    QWidget *armoAuxiliares();
    QWidget *armoEstados();
    QWidget *armoComplementos();
    QWidget *armoSucursales();
    QWidget *armoAutorizaciones();

    int tab() const;
    // The statistic the type, periodicity and grouping choose, the rest of it empty.
    DefinicionesOtros::Estadistica estadisticaElegida() const;
    QString familiaGrupo() const;
    Grupo &grupoActual();
    void muestroFila(int fila);
    void aplicoTipo(int k);
    bool esSuper() const;
    bool grabo();

    Estadistica m_est{};
    Grupo m_proyeccion{}, m_antiguedad{};
    Auxiliar m_aux{};
    EditTexto *m_codPed, *m_descPed;
    ComboMultiColumna *m_fact, *m_rem, *m_dep, *m_incon, *m_depFact;
    QCheckBox *m_blqMod, *m_blqEli;
    EditTexto *m_secuencia, *m_complemento, *m_programa;
    EditTexto *m_sucursal, *m_descSucursal;
    QCheckBox *m_claseAyB, *m_claseE;
    ComboMultiColumna *m_tipoCai, *m_letra;
    EditTexto *m_sucuCai, *m_secuenciaCai;
    std::array<EditTexto *, 3> m_numeracion{};
    EditFecha *m_vencimiento;

    // The rows as the window read them, which the saves and deletes are made over: those of the
    // list, and those of the entry shown as they were read to show it.
    GrabacionFilas::Leidas leidas() const;
    // After another workstation's change, when the user asked: the list read again, showing the
    // first listed row that begins with the prefix.
    void muestroDeNuevo(const QString &prefijo);

    QList<std::pair<QString, QString>> m_filas; // CLAVE and FUNCION of the listed rows
    GrabacionFilas::Leidas m_mostradas;
    QString m_ultimoCodigo; // statistic or auxiliary entity last loaded
    QString m_bloqueos;
    bool m_rehagoComplementos = false;
};
