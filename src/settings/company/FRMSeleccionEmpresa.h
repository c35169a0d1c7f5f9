#pragma once

#include "ArchivoEmpresas.h"
#include "ArregloLineas.h"
#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <memory>

namespace Campos {
class Tabla;
}

class GrillaArreglo;
class QLineEdit;
class QPushButton;
class QToolButton;

// Chooses the company to open, or removes a company from the shared list (its folder and files
// stay on disk). In both modes the list's order can be sorted; in selection mode it can also be
// moved by hand and stored. The File menu opens it by its form name, in the mode of the
// operation in progress (OperacionArchivo).
class FRMSeleccionEmpresa final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    // The values of the File menu's operation that start the form; the consolidator's own
    // choice only sorts the list, and stores a sorted order without asking.
    enum class Modo { Seleccion = 1, Consolidacion = 2, Eliminacion = 3 };

    // Once it has closed, Encontrado tells whether a company was chosen (EmpresaActual and
    // DirectorioEmpresaActual then name it) or, in deletion mode, one was removed.
    explicit FRMSeleccionEmpresa(Modo modo, QWidget *parent = nullptr);
    ~FRMSeleccionEmpresa() override;

    // Stores the order shown when it changed.
    bool GraboOrdenado();
    // EmpresaActual and DirectorioEmpresaActual from the current row.
    void TomoEmpresaElegida();
    // Asks and removes the current row's company; false when refused or declined.
    bool EliminoEmpresa();

    const RutinasGenerales::ListaDeEmpresas &Lista() const { return m_lista; }

    GrillaArreglo *Grilla() const { return m_grilla; }
    QToolButton *BotonSube() const { return m_sube; }
    QToolButton *BotonBaja() const { return m_baja; }
    QPushButton *BotonGuardarOrden() const { return m_guardar; }
    QPushButton *BotonAceptar() const { return m_aceptar; }
    QPushButton *BotonCancelar() const { return m_cancelar; }
    QLineEdit *TXTPasswordSUPER() const { return m_clave; }

    // Enter never moves on here: on the grid or the password box it accepts.
    EfectoEnter AlEnter(QWidget *control) override;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void lleno(int fila);
    void alCambiarFila();
    void muevo(bool haciaArriba);
    void ordeno(int columna);
    void aceptar();
    const RutinasGenerales::Empresa *elegida() const;

    Modo m_modo;
    RutinasGenerales::ListaDeEmpresas m_lista;
    ArregloLineas m_filas; // name and folder of each company, in the list's order
    GrillaArreglo *m_grilla;
    QToolButton *m_sube;
    QToolButton *m_baja;
    QPushButton *m_guardar;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QWidget *m_panelClave;
    std::unique_ptr<Campos::Tabla> m_campos;
    QLineEdit *m_clave;
};
