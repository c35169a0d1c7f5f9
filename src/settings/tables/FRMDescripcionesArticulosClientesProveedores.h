#pragma once

#include "ClsArticulo.h"
#include "ClsClientes.h"
#include "ClsDescripciones.h"
#include "ClsProveedo.h"
#include "DeclaracionControles.h"
#include "FichasMaestro.h"
#include "RutinasGeneralesFormularios.h"

#include <QWidget>

#include <memory>

// "Descripciones Artículos/Clientes-Proveedores": the number and description under which each
// customer or supplier knows an article, listed, entered, changed and deleted one by one, by
// party or by article.
class FRMDescripcionesArticulosClientesProveedores final : public VentanaFichas, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMDescripcionesArticulosClientesProveedores(QWidget *parent = nullptr);
    ~FRMDescripcionesArticulosClientesProveedores() override;

    // "N" new, "C" copy, "E" delete, "M" modify, "I" images and attachments, "V" view the grid's
    // current row, "6" delete the party's rows, "7" delete the article's rows; any other code
    // does nothing.
    void Procesar(const QString &codigo);
    // The description's lines, with the message when they do not pass.
    bool ControloLineasDescripcion();
    void Continuar();
    void Aceptar();
    void Cancelar();

    EfectoEnter AlEnter(QWidget *control) override;

    QLineEdit *TXTArticulo() const { return m_articulo; }
    ComboMultiColumna *COMTipo() const { return m_tipo; }
    QLineEdit *TXTCliente() const { return m_cliente; }
    QLabel *LBLTexto() const { return m_texto; }
    QLabel *LBLRazon() const { return m_razon; }
    QLineEdit *TXTNumero() const { return m_numero; }
    QPlainTextEdit *TXTDescripcion() const { return m_descripcion; }
    QGroupBox *PNLCabeza() const { return m_cabeza; }
    QGroupBox *PNLDatos() const { return m_datos; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // A field of the grid's current row, trimmed; empty when there is none.
    QString deFila(const char *campo) const;
    QString tipoElegido() const;
    void muestroTipo();
    void lleno();
    bool controloArticulo();
    bool controloParte();
    void consulto(QLineEdit *campo, const QString &entidad, const QString &filtro);
    // The main window's pop-up of list windows, made ready for the grid's current row (its
    // items on a row with an article, and the deletions by party and by article), shown, put
    // back, and its choice run.
    void preparoMenu(QMenu &menu) const;
    void menuContextual();
    void vuelvoAGrilla();

    // Made anew for each new row, so that its audit lists every value it was saved with.
    std::unique_ptr<ClsDescripciones> m_registro;
    ClsArticulo m_clsArticulo;
    ClsClientes m_clsCliente;
    ClsProveedo m_clsProveedor;
    QString m_operacion;
    QLineEdit *m_articulo;
    ComboMultiColumna *m_tipo;
    QLabel *m_rotuloParte;
    QLineEdit *m_cliente;
    QLabel *m_texto;
    QLabel *m_razon;
    QPushButton *m_continuar;
    QLineEdit *m_numero;
    QPlainTextEdit *m_descripcion;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
