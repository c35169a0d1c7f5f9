#pragma once

#include "DescripcionTablas.h"
#include "GrabacionFilas.h"
#include "RutinasGeneralesFormularios.h"
#include "TablasCodificadas.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace Campos {
class Tabla;
}

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The one shell of the master-table windows: a tab per family, the list of the current
// family's entries in a fixed-pitch font, the fields of one entry, and "&Aceptar", "&Cancelar"
// and "&Eliminar". Everything a family does differently comes from its description; the
// window is the same for all of them. The rights of the window code guard the buttons at load
// and are checked again at every save and delete.
class EditorTablas : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    // Where the rights of the window code are checked: the buttons guarded at load with
    // positions 1 and 2, or both left enabled and each tab's save and delete guarded by the
    // position of the tab index + 1.
    enum class Derechos { AlCargar, PorTab };

    EditorTablas(const QString &titulo, const QString &codigoVentana,
                 std::vector<TablasCodificadas::Familia> familias,
                 const QString &nombreLista = QStringLiteral("LSTDatos"), QWidget *parent = nullptr,
                 Derechos derechos = Derechos::AlCargar);
    ~EditorTablas() override;

    // The window load: the families' own lists, tab 0 with its defaults, the rights, the list.
    // The constructor runs it; the window's own preparation runs when it is first shown.
    void Cargo();

    // The current tab, which selects the family.
    int TabActual() const { return m_tab; }
    void SeleccionoTab(int tab);
    const TablasCodificadas::Familia &FamiliaActual() const { return m_familias[m_tab]; }
    const TablasCodificadas::Familia &FamiliaDe(int tab) const { return m_familias[tab]; }
    int CantidadFamilias() const { return int(m_familias.size()); }

    void CargoLista();
    void LimpioCampos();
    // Shows the entry of the list's row (the list click).
    void MuestroFila(int fila);
    // For a family without a list: reads the entry that the fields' key names and shows it,
    // remembering it as shown, so that its save tells the user's changes from another
    // workstation's as a list click does.
    void MuestroEntrada();
    // "&Aceptar" and "&Eliminar"; true when the entry was written or deleted.
    bool Acepto();
    bool Elimino();
    // "Confirma la eliminación ?" under the tab's caption; true on Yes.
    bool ConfirmoEliminacion() const;
    // "&Cancelar": the family's own handling, or the window closes.
    void Cancelo();
    // A button of the window's row, beside the three of the shell.
    QPushButton *AgregoBoton(const QString &nombre, const QString &texto);

    // A field of any tab by its control name, its label, its value as the save takes it.
    QWidget *Control(const QString &nombre) const;
    template <class T> T *Control(const QString &nombre) const
    {
        return qobject_cast<T *>(Control(nombre));
    }
    QLabel *Etiqueta(const QString &nombre) const;
    TablasCodificadas::Valor ValorDe(const QString &nombre) const;
    void PongoValor(const QString &nombre, const TablasCodificadas::Valor &valor);
    // Hides or shows a field with its label.
    void MuestroCampo(const QString &nombre, bool visible);
    // Fills a combo or option field again with items "caption;key" (a combo keeps its columns).
    void LlenoElementos(const QString &nombre, const QStringList &elementos);
    // Gives a field the focus, showing its inner page first; false when it cannot take it.
    bool FocoEn(const QString &nombre);
    // The inner tab of the current family's page (nullptr when it has none).
    QTabWidget *PaginasInternas(int tab) const;

    QTabWidget *SSIndexTab1() const { return m_tabs; }
    QListWidget *Lista() const { return m_lista; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QPushButton *CMDEliminar() const { return m_eliminar; }
    const QString &Bloqueos() const { return m_bloqueos; }
    // For a family that shows and saves its rows by itself: the rows as it showed them, by
    // key, which its save and delete are composed over (see GrabacionFilas::Grabo).
    GrabacionFilas::Leidas &FilasMostradas() { return m_filasMostradas; }
    // Writes such a family's rows over those it showed (GrabacionFilas::Grabo with `registro`);
    // when written, or refused after the user asked to read them again, the family shows them
    // as stored.
    bool GraboSobreMostradas(const QList<GrabacionFilas::Fila> &filas, const QString &titulo,
                             const QString &aviso, const QString &registro);

    EfectoEnter AlEnter(QWidget *control) override;

protected:
    // Run when the window closes, for what the rest of the program caches of its families.
    virtual void AlCerrar() {}
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Pagina;
    void armoPagina(int tab);
    void preparoControl(int tab, const TablasCodificadas::Campo &campo, QWidget *control);
    TablasCodificadas::Valores valoresEnPantalla() const;
    // The field of the current family that stops the save: a required one left empty.
    bool controloRequeridos();
    bool fechaInvalida(const QString &nombre) const;
    void avisoFechaInvalida(int tab, const QString &nombre);
    const TablasCodificadas::Campo *campoDe(const QString &nombre, int *tab = nullptr) const;

    // The position of the barred-operations text that guards the save (1) or delete (2).
    int posicionDerecho(int deLaVentana) const;

    QString m_codigoVentana;
    Derechos m_derechos;
    std::vector<TablasCodificadas::Familia> m_familias;
    std::vector<std::unique_ptr<Pagina>> m_paginas;
    QString m_bloqueos;
    int m_tab = 0;
    // The entry shown, as it was stored and shown, which its save compares with.
    TablasCodificadas::Leida m_leida;
    GrabacionFilas::Leidas m_filasMostradas;
    bool m_preparada = false;
    bool m_cargando = false;
    QTabWidget *m_tabs;
    QListWidget *m_lista;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QPushButton *m_eliminar;
    class QHBoxLayout *m_botones = nullptr;
};
