#pragma once

#include "ControlPorNombre.h"
#include "EdicionDatosGenerales.h"
#include "TablaDeCampos.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Datos Generales": the company's general data over seven pages and the settings of this
// workstation. "&Aceptar" checks, writes the rows in one transaction and then the
// workstation's values, creates missing header rows, reloads the general data and closes; a
// refused write keeps the window open with what was typed. The super user alone switches the
// country (a double-click on the flag) and changes the audit and funds options; position 1 of
// the user's barred operations of "DG" bars saving. Any close without saving restores the
// country the window opened with.
class FRMDatosGenerales final : public QWidget
{
    Q_OBJECT

public:
    enum Pagina { Empresa, Opciones, Controles, PaginaNiveles, Minimos, Diferencias, Registro };
    enum Estructura { Articulos, Clientes, Proveedores };

    explicit FRMDatosGenerales(QWidget *parent = nullptr);

    // "&Aceptar": true when everything was written (the window then closes).
    bool Acepto();
    // Shows the flag of that index and makes its country the current one at once.
    void MuestraBandera(int indice);
    // The double-click on the visible flag.
    void CambioBandera();
    // A click on digit panel k of a structure.
    void ClicNivel(Estructura estructura, int k);
    const EdicionDatosGenerales::Niveles &Nivel(Estructura estructura) const
    {
        return m_niveles[estructura];
    }

    QTabWidget *TABDatos() const { return m_paginas; }
    QTabWidget *TabRegistry() const { return m_registro; }
    QTableWidget *Tabla2() const { return m_tabla; }
    QPushButton *CMDAceptar() const { return m_aceptar; }
    QPushButton *CMDCancelar() const { return m_cancelar; }
    // A control of the window by its name and, for the repeated ones, its index.
    template <class T> T *Control(const QString &nombre, int indice = -1) const
    {
        return ControlPorNombre<T>(*this, nombre, indice);
    }

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::vector<Campos::Campo> camposEmpresa();
    std::vector<Campos::Campo> camposOpciones();
    std::vector<Campos::Campo> camposControles();
    std::vector<Campos::Campo> camposNiveles();
    std::vector<Campos::Campo> camposMinimos();
    std::vector<Campos::Campo> camposDiferencias();
    std::vector<Campos::Campo> camposRegistro();
    Campos::Campo columna(const QString &nombre, const QString &pestania,
                          std::vector<Campos::Campo> campos, int bloque, int filas = 1);
    QWidget *armoIdentificacion();
    QWidget *armoPais();
    static QWidget *armoLlave();
    QWidget *armoNiveles(Estructura estructura);
    QWidget *armoNotas(bool credito);
    QWidget *armoRegistro();
    QWidget *armoTabla2();
    void preparoCampos();
    // The window's tables: the pages', this workstation's pages' and the panels' among them.
    QList<const Campos::Tabla *> tablas() const;
    // A field's label, in whichever of the window's tables holds it.
    QLabel *etiquetaDe(const QString &nombre) const;
    // Shows or hides a field with its label.
    void muestro(const QString &nombre, bool visible);
    void armoGrilla();
    void llenoCombos();
    void leoDatosGenerales();
    void aplicoPais();
    void muestroNiveles(Estructura estructura);
    bool voyA(Pagina pagina, const QString &control, int registro = -1);
    GrabacionDatosGenerales::Valores valores() const;
    // The caption a user knows the control by, in quotes.
    QString tituloDe(const QString &control) const;
    EdicionDatosGenerales::Puesto puesto() const;

    // The pages' fields, and those of this workstation's pages.
    std::unique_ptr<Campos::Tabla> m_campos;
    std::unique_ptr<Campos::Tabla> m_camposRegistro;
    QTabWidget *m_paginas;
    QTabWidget *m_registro = nullptr;
    QTableWidget *m_tabla = nullptr;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
    QLabel *m_nota = nullptr;
    std::array<QLabel *, 8> m_banderas{};
    std::array<EdicionDatosGenerales::Niveles, 3> m_niveles;
    // The values of the option lists, by the list's name, in the order of their items.
    std::map<QString, QStringList> m_valoresOpciones;
    QList<EdicionDatosGenerales::SucursalSugerida> m_grilla;
    QStringList m_valorizaciones;
    // The rows as the window showed them, which its save is composed over.
    std::map<QString, QString> m_leidas;
    QString m_paisInicial;
    bool m_grabado = false;
    bool m_puestoVenta = false;
};
