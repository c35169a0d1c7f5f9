#pragma once

#include "ConsultaCuentaValores.h"
#include "PestanasCuentaValores.h"
#include "RutinasGrilla.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class BrowseGrid;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RangoDeCodigos;

// What the customer and supplier lookups are alike: the list of parties over the whole table or
// a range ("&Solicitar Rango", kept per workstation with the window's place), their account
// vouchers and values in two more tabs, the images menu, the caller's function key, the choice
// by Enter, a double click or "&Aceptar" and the answer cleared on cancel. Each lookup tells its
// side and chooses its own way.
class ConsultaPartes : public QDialog
{
    Q_OBJECT
public:
    struct Lado
    {
        QString nombre, titulo;
        // The tab control's object name and the list tab's caption.
        QString pestanas, lista;
        // The kind of codes ("C", "P").
        QString tipo;
        // The window's registry section, its grid layout and its statement's name.
        QString seccion;
        // The longest code the range takes; 0 leaves the boxes as the range makes them.
        int largoRango = 0;
        PestanasCuentaValores::Forma forma;
        std::vector<std::pair<const char *, const char *>> columnas;
        QString select;
        // The list's where part when the lookup opens, with its values.
        ConsultaCuentaValores::Parte inicial;
        // Whether the caller may ask for several parties ("V" in the shared answer text).
        bool conVarios = false;
        // Whether a click on the list's tab gives the list the focus.
        bool focoAlVolver = false;
        // Shown beside the range, or nothing.
        QWidget *alLado = nullptr;
    };

    // The list's columns with their captions, as both sides show them: number, name, address,
    // tax number, grouping and tax code, the four auxiliary fields and the telephones; the
    // inhabilitation date after the tax code or, `inhabilitacionAlFinal`, last.
    static std::vector<std::pair<const char *, const char *>>
    ColumnasParte(bool inhabilitacionAlFinal);

    BrowseGrid *Tabla() const { return m_tabla; }
    PestanasCuentaValores &Pestanas() const { return *m_pestanas; }
    bool Multiple() const { return m_multiple; }

    // "&Aceptar", a double click or Enter on the list.
    virtual void Elijo() = 0;
    // The range's "Ac&eptar".
    void AbroRango();

protected:
    ConsultaPartes(QWidget *padre, Lado lado);
    ~ConsultaPartes() override;

    // The where part of the range typed, with its values.
    virtual ConsultaCuentaValores::Parte WhereRango(const QString &desde,
                                                    const QString &hasta) const = 0;

    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void AccionInicial();
    QString Seccion() const;

    Lado m_lado;
    bool m_multiple = false;
    EstadoGrilla m_estado;
    QTabWidget *m_pestanasVentana;
    BrowseGrid *m_tabla;
    QCheckBox *CHKPedirRangos;
    QGroupBox *FRARango;
    QLineEdit *TXTDHCliente[2];
    std::unique_ptr<RangoDeCodigos> m_rango;
    QPushButton *CMDContinuar;
    PestanasCuentaValores *m_pestanas = nullptr;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    bool m_activada = false;
};
