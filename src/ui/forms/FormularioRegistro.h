#pragma once

#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;
class RegistroBase;

// The form kit of record windows. A window declares its fields in one table (Campos::Campo:
// label, kind, mask, record column, check, tab order, place, modes) and how its record is
// reached; the kit lays the fields out (scrolling when they are taller than the screen, the
// buttons staying in view), shows the record in them and takes them back into it, opens the
// fields by the window's mode, runs the fields' checks (when Enter leaves a field and before
// saving), gives the standard buttons and the window's own, and saves or deletes inside one
// transaction, the window's own rows with the record. A record class that refuses the write
// has shown why; the transaction is then rolled back and the window stays as typed. The window
// is prepared (lock check, centring, formatting, keyboard) when it first shows.
class FormularioRegistro : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    // How the kit reaches the window's record: the record object (on its connection), its table
    // and key columns (text codes, in key order) for moving between records, and the window's
    // own reading by key and deletion of the record read.
    struct Acceso
    {
        RegistroBase *registro = nullptr;
        QString tabla;
        QStringList clave;
        std::function<bool(const QStringList &clave)> leer;
        std::function<bool()> eliminar;
        // The window's rows that go with the record (its lines, its lists), written after it in
        // the same transaction; false (with its message) refuses the whole save.
        std::function<bool()> grabarRenglones{};
    };

    enum class Movimiento { Primero, Anterior, Siguiente, Ultimo };

    FormularioRegistro(const QString &titulo, std::vector<Campos::Campo> campos, Acceso acceso,
                       QWidget *parent = nullptr);

    const Campos::Tabla &TablaCampos() const { return m_campos; }
    QWidget *Control(const QString &nombre) const { return m_campos.Control(nombre); }

    // The record into the fields, and the bound fields into the record.
    void MuestroRegistro();
    void TomoRegistro();
    // Whether the fields hold a record not saved yet (saving inserts it).
    bool Nuevo() const { return m_modo == Campos::Nuevo; }
    Campos::Modo Modo() const { return m_modo; }
    // Opens the fields the mode leaves to typing; a record only looked at is not saved.
    void setModo(Campos::Modo modo);
    // A button of the window's own, in the row of the standard ones before "&Aceptar".
    QPushButton *AgregoBoton(const QString &nombre, const QString &texto);

    // Reads the record of that key and shows it; false (the fields untouched) when there is none.
    bool Leo(const QStringList &clave);
    // "&Aceptar": every check, then the fields into the record, written with the window's rows
    // in one transaction.
    bool Acepto();
    // "&Cancelar": an empty record.
    void Cancelo();
    // "&Eliminar": asks, then deletes the record read in one transaction.
    bool Elimino();
    // The navigation buttons: the record before or after the one shown in key order, or the
    // first or the last; false when there is none.
    bool Muevo(Movimiento movimiento);

    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    QPushButton *CMDEliminar() const { return m_eliminar; }
    QPushButton *Boton(Movimiento movimiento) const;

    EfectoEnter AlEnter(QWidget *control) override;

Q_SIGNALS:
    void Grabado();
    void Eliminado();

protected:
    // The window's check of the whole record after the fields' own, before it is saved; false
    // with its message.
    virtual bool ControloRegistro() { return true; }
    void showEvent(QShowEvent *evento) override;

private:
    void actualizoBotones();

    Campos::Tabla m_campos;
    Acceso m_acceso;
    Campos::Modo m_modo = Campos::Nuevo;
    bool m_preparado = false;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QPushButton *m_eliminar;
    QPushButton *m_movimientos[4];
    QHBoxLayout *m_botones;
};
