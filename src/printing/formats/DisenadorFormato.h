#pragma once

#include "LienzoFormato.h"
#include "ModeloFormato.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QFormLayout;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The window both format designers (vouchers and cheques) are: a list tab of the formats with
// its "Nuevo", "Copiar", "Modificar" and "Eliminar" buttons, the sheet tabs after it, and a
// foot with the drag's coordinates, the colour legend, "Aceptar" and "Cancelar". Browsing
// shows the list alone; "Nuevo", "Copiar" and "Modificar" edit a format on the sheets until
// "Aceptar" saves it or "Cancelar" drops it. Each designer gives its sheets, its model and
// its own checks.
class DisenadorFormato : public QDialog
{
    Q_OBJECT

public:
    ~DisenadorFormato() override;

    QTabWidget *TABDatos() const { return m_pestanias; }
    QTreeWidget *ListView1() const { return m_lista; }
    QLabel *LBLCoordenadas() const { return m_coordenadas; }
    bool Editando() const;

    // A new empty format, or one with the layout of the format chosen in the list, under the
    // code typed when the designer accepts it.
    void Nuevo();
    void Copiar();
    virtual void Modificar() = 0;
    virtual void Eliminar() = 0;
    virtual bool Aceptar() = 0;
    virtual void Cancelar() = 0;

protected:
    enum class Boton { Nuevo, Copiar, Modificar, Eliminar };

    DisenadorFormato(const QString &nombre, const QString &titulo,
                     std::initializer_list<PanelFormato::Clase> leyenda, QWidget *padre);

    // The list tab: the rows of `datos` above the buttons in the order given; choosing an
    // item of the list fills the designer's boxes, a double click modifies it.
    void AgregoPaginaLista(QFormLayout *datos, std::initializer_list<Boton> orden,
                           const QString &rotulo,
                           const std::function<void(const QTreeWidgetItem &)> &alElegir);
    // The tabs above the foot; after the sheet tabs are added.
    void ArmoPie();
    // The list afresh from its rows (code and second column): the buttons that need an item
    // are enabled when there is one, and the first is chosen.
    void LlenoLista(const QList<QStringList> &filas);
    // Editing shows the sheet tabs 1 to `hojas` (the first of them), the coordinates and the
    // legend, and names the format in the title; browsing shows the list tab alone.
    void EntroEdicion(int hojas, const QString &nombre);
    void VuelvoALista(int hojas);
    // Back to the plain title; when browsing, the window closes and true is returned.
    bool CierroSiNoEdita();
    // After a save: the list afresh and focused, and browsing again.
    void TerminoGrabacion();

    // The message of a code not typed or already used, the focus on the code's box; false.
    bool RechazoCodigo(QWidget *campo, const QString &mensaje);
    // Asks whether to delete the format of the code given ("... ?.", No first).
    bool ConfirmoEliminar(const QString &pregunta, const QString &codigo);
    // The overlaps a load found, one message each.
    static void AvisoSuperposiciones(const QStringList &avisos);
    // The coordinates of a drag, red while any is 0 or less.
    void MuestroCoordenadas(const QString &texto, bool fuera);
    // A canvas at the column given of the grid, its rulers above and beside it.
    static void ConReglas(QGridLayout *grilla, LienzoFormato *lienzo, ReglaLienzo *horizontal,
                          ReglaLienzo *vertical, int columna);

    // The sheet's menu: an action carrying its command; the "Nuevo" sub-menus of the
    // catalogue (a disabled "Vacio" when there is no numeric entry); "Copiar", "Pegar" when
    // the designer pastes, "Eliminar", "Propiedades" and "Alinear"; the "Desplazar" sub-menu;
    // and the display switches as `muestra` has them.
    static QAction *Accion(QMenu *menu, const QString &rotulo, const QString &comando);
    static void MenuNuevo(QMenu *menu, const QStringList &alfanumericos,
                          const QStringList &numericos);
    static void MenuEdicion(QMenu *menu, bool seleccion, std::optional<bool> hayCopia,
                            bool hayElementos);
    static void MenuDesplazar(QMenu *menu, bool habilitado);
    static void MenuAspecto(QMenu *menu, const LienzoFormato &muestra);
    // Shows the menu at the point and runs the command of the action chosen.
    static void EjecutoMenu(QMenu *menu, QPoint global,
                            const std::function<void(const QString &)> &procesar);

    // A "NA"/"NN" command names an item of the alphanumeric or numeric catalogue list by its
    // number: the entry, or nullptr when out of the list.
    static bool EsDelCatalogo(const QString &comando);
    static const QString *EntradaPedida(const QString &comando, const QStringList &alfanumericos,
                                        const QStringList &numericos);
    // The shift a "D" command asks for ("DD", "DI", "DA", "DB").
    static std::optional<DisenoFormato::Direccion> Desplazamiento(const QString &comando);
    // Switches grid lines ("10"), borders ("11") or colours ("12") on each canvas given;
    // false for any other command.
    static bool CambioAspecto(const QString &comando, const QList<LienzoFormato *> &lienzos);
    // The element's properties dialog; true when it was accepted.
    bool EditoPropiedades(QList<DisenoFormato::ElementoFormato> &elementos, int indice);
    // A panel dropped on the canvas: the element takes its new line, column and width.
    static void SueltoElemento(QList<DisenoFormato::ElementoFormato> &elementos,
                               LienzoFormato *lienzo, int indice, int linea, int columna,
                               int ancho);
    // A new element in the model's first free entry and its index; 0 after telling the user
    // why there was none.
    template <class Modelo> int CreoCampo(Modelo &modelo, const DisenoFormato::ElementoFormato &e)
    {
        QString error;
        const int i = modelo.CreaCampo(e, error);
        if (i == 0)
            AvisoNoCreado(error);
        return i;
    }
    void AvisoNoCreado(const QString &error);

    // The code typed, checked for a new format; the designer's model cleared, or loaded with
    // the format of the code given; the sheets shown for editing.
    virtual bool controloCodigo(QString &codigo) = 0;
    virtual void blanqueoModelo() = 0;
    virtual void cargoCopia(const QString &origen) = 0;
    virtual void entroEdicion() = 0;
    virtual void refrescoLista() = 0;

    const QString m_titulo;
    QString m_codigo;
    QTabWidget *const m_pestanias;
    QTreeWidget *const m_lista;
    QLabel *const m_coordenadas;
    QWidget *const m_leyenda;
    QPushButton *const m_aceptar;

private:
    QList<QPushButton *> m_conLista;
};
