#pragma once

#include "ClsArticulo.h"
#include "ClsNroserie.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrilla.h"

#include <QWidget>

#include <memory>

class BrowseGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Números de Serie": the serial-number register by article range on its list tab, and on its
// record tab a serial's article and number (the header) and its entry and exit data; new, copy,
// modify, delete, images, renumber and view go through `Procesar`, the saves and deletes
// through NumerosSerie.
class FRMNumerosSerie final : public QWidget, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMNumerosSerie(QWidget *parent = nullptr);
    ~FRMNumerosSerie() override;

    // "N", "C", "M", "E", "I", "6" (renumber) and "V", each checked against the user's barred
    // operations of "NS" first.
    void Procesar(const QString &modo);
    // True opens both data frames; otherwise the entry and exit frames close as the user's
    // positions 4 and 5 bar them.
    void HabilitarCampos(bool habilitar);
    // Dispatch and lot as the article last validated tracks them.
    void HabilitoDesPar();
    void Listo();    // "Ac&eptar" of the list tab: the range applied
    void Continuo(); // "C&ontinuar": the header of a new serial checked
    void Acepto();   // "&Aceptar": the serial saved
    void Cancelo();
    EfectoEnter AlEnter(QWidget *control) override;

    BrowseGrid *Tabla() const { return m_grilla; }
    QTabWidget *Pestanias() const { return m_tabs; }
    QWidget *Control(const QString &nombre) const;
    QGroupBox *Cabeza() const { return m_cabeza; }
    QGroupBox *Datos() const { return m_datos; }
    const QString &Modo() const { return m_modo; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The lookups of a right click: articles in the range bounds (the grid waits disabled),
    // customers, suppliers and dispatches in their fields.
    void conectoConsultas();
    // A lookup opened with its request while the field waits disabled; its answer.
    bool validoArticulo();
    bool validoParte(bool cliente);
    void limpioCampos();
    void muestroRegistro();
    void menuGrilla();
    QPair<QString, QString> actual() const;

    EstadoGrilla m_estado;
    ClsNroserie m_serie;
    ClsArticulo m_articulo;
    QString m_bloqueos;
    QString m_modo;
    QTabWidget *m_tabs;
    QWidget *m_lista;
    QLineEdit *m_desde;
    QLineEdit *m_hasta;
    QPushButton *m_listo;
    BrowseGrid *m_grilla;
    QGroupBox *m_cabeza;
    QGroupBox *m_datos;
    QLabel *m_descripcion;
    std::unique_ptr<Campos::Tabla> m_camposCabeza;
    std::unique_ptr<Campos::Tabla> m_camposDatos;
    QPushButton *m_continuar;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
