#pragma once

#include "ClsArticulo.h"
#include "DeclaracionControles.h"
#include "FichasMaestro.h"
#include "RutinasGeneralesFormularios.h"

#include <QWidget>

// "Relación Comprador/Articulos": the articles that each buyer who does not buy every article
// may buy.
class FRMRelacionCompArt final : public VentanaFichas, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMRelacionCompArt(QWidget *parent = nullptr);
    ~FRMRelacionCompArt() override;

    // "N" new, "V" show the grid's current relation, "E" delete it, "M" delete every article
    // of its buyer.
    void Procesar(const QString &modo);
    void Aceptar();
    void Cancelar();
    // Resolves the typed article (alternate codes included) and shows its description.
    bool ValidoArticulo();
    // Enter moves on from every box; from the article box only once the article is found. The
    // grid keeps Enter (it deletes by buyer).
    EfectoEnter AlEnter(QWidget *control) override;

    ComboMultiColumna *COMComprador() const { return m_comprador; }
    QLineEdit *TXTArticulo() const { return m_articulo; }
    QLabel *Label2() const { return m_descripcion; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The buyer and article of the grid's current row; empty when there is none.
    QPair<QString, QString> actual() const;
    QString compradorElegido() const;
    // The grid's own menu: new, delete the row, delete every article of the row's buyer.
    void menuPropio();
    // The article lookup from the article box; a chosen code acts as typed and confirmed.
    void consultoArticulo();
    void elimino(const QString &comprador, const QString &articulo, const QString &pregunta);

    ClsArticulo m_registro;
    QString m_modo;
    ComboMultiColumna *m_comprador;
    QLineEdit *m_articulo;
    QLabel *m_descripcion;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
